#pragma once

#include <memory>

#include "engine/scene/component.h"
#include "engine/ui/image.h"

namespace ovelin::match {

/// One round or action in the strip of those that a level allows: a circle with a bead in it.
class UiBullet final : public Component {
public:
    std::shared_ptr<Sprite> ActiveBullet;
    std::shared_ptr<Sprite> ActiveCircle;
    Handle<Image> Circle;
    std::shared_ptr<Sprite> InactiveBullet;
    std::shared_ptr<Sprite> InactiveCircle;
    /// The mark of a hint.
    Handle<Image> HintBullet;
    /// The bead.
    Handle<Image> Indicator;

    void MakeActive() const;
    void MakeInactive() const;
    void MakeHint() const;
    void TurnOn() const;
    void TurnOff() const;

    void Fields(FieldList& fields) override;
};

} // namespace ovelin::match
