#pragma once

#include "cellviews/living/living_cell_view.h"

namespace ovelin::cellviews {

/// The view of a good or a bad cell. Add it to an instance of either's template.
class OvelinView final : public LivingCellView {
public:
    OvelinView();

    /// A bad cell has the lower voice.
    bool IsBadCell = false;

    void PaintOn() override {}
    void PaintOff() override {}

protected:
    float Pitch(float soundFactor) const override;
    std::string OffspringAnimation(const Heading& heading) const override;
    Routine GiveWayTo(Handle<RigRenderer> successor) override;
};

} // namespace ovelin::cellviews
