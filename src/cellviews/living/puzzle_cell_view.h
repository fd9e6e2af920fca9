#pragma once

#include <optional>
#include <string_view>

#include "cellviews/living/living_cell_view.h"
#include "rules/level/level_enums.h"

namespace ovelin::cellviews {

/// The view of a puzzle cell. One rig serves all colours, and shows a mark on track 1 while the
/// cell stands on a target of its own.
class PuzzleCellView final : public LivingCellView {
public:
    /// The look of one colour.
    class Skin {
    public:
        /// Throws `ArgumentOutOfRangeError` for a cell type of battles.
        explicit Skin(rules::CellType cellType) : _name(GetSkinName(cellType)) {}

        std::string_view Name() const { return _name; }
        static std::string_view GetSkinName(rules::CellType cellType);

    private:
        std::string_view _name;
    };

    PuzzleCellView();

    /// The view does not start without one.
    std::optional<Skin> CellSkin;

    void PaintOn() override;
    void PaintOff() override;

protected:
    float Pitch(float soundFactor) const override;
    std::string OffspringAnimation(const Heading& heading) const override;
    Routine GiveWayTo(Handle<RigRenderer> successor) override;

    void OnStart() override;

private:
    Routine Paint(std::string animationName);

    bool _isPainted = false;
};

} // namespace ovelin::cellviews
