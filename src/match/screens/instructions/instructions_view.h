#pragma once

#include <memory>

#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/widgets/button.h"
#include "foundation/tweens/tween_iterator.h"
#include "rules/level/level_enums.h"

namespace ovelin::match {

/// A picture of a goal or a move on a panel that slides in from the top, above a swinging button.
class InstructionsView final : public Component {
public:
    enum class MechanicsInstruction {
        Reproduct = 0,
        Move = 1,
        ReptroductAndAttack = 2,
        MoveAndAttack = 3
    };

    Handle<Image> InstructionImage;
    Handle<Button> ReturnToGameButton;
    Handle<RectTransform> Panel;

    std::shared_ptr<Sprite> MoveInstruction;
    std::shared_ptr<Sprite> ReproductInstruction;
    std::shared_ptr<Sprite> MoveAndAttackInstruction;
    std::shared_ptr<Sprite> ReproductAndAttackInstruction;
    std::shared_ptr<Sprite> EliminateModeInstruction;
    std::shared_ptr<Sprite> AdvantageModeInstruction;
    std::shared_ptr<Sprite> PaintModeInstruction;

    /// Both throw `ArgumentOutOfRangeError` for a value that has no picture.
    void ShowGameModeInstruction(rules::GameGoal goal);
    void ShowMechanicInstruction(MechanicsInstruction instruction);
    void ShowInstruction(const std::shared_ptr<Sprite>& sprite);
    /// Slides the panel out, and destroys the view's object.
    Routine Hide();

    void Fields(FieldList& fields) override;

protected:
    void OnCreate() override;
    void OnFrame() override;

private:
    foundation::TweenIterator<> PanelTween() const;

    RoutineHandle _slidingIn;
};

} // namespace ovelin::match
