#pragma once

#include <memory>

#include "engine/scene/component.h"
#include "engine/ui/image.h"
#include "engine/ui/widgets/button.h"
#include "rules/level/level_enums.h"

namespace ovelin::match {

/// The button whose picture is the level's goal. It is red in a hard level.
class ModeButton final : public Component {
public:
    std::shared_ptr<Sprite> EliminateNormal;
    std::shared_ptr<Sprite> EliminateRed;
    std::shared_ptr<Sprite> AdvantageNormal;
    std::shared_ptr<Sprite> AdvantageRed;
    std::shared_ptr<Sprite> PaintNormal;
    std::shared_ptr<Sprite> PaintRed;
    Handle<engine::Button> Button;
    Handle<engine::Image> Image;

    /// Throws `ArgumentOutOfRangeError` for what is no goal.
    void Invalidate(rules::GameGoal gameGoal, bool isHard) const;

    void Fields(FieldList& fields) override;

private:
    const std::shared_ptr<Sprite>& PictureOf(rules::GameGoal gameGoal, bool isHard) const;
};

} // namespace ovelin::match
