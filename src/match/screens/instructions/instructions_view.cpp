/*
 * Shows one picture at a time on a panel that slides between two heights, while the button below
 * it swings by the clock. Both public choices map a value to a sprite and end in ShowInstruction,
 * which restarts the slide; Hide plays the same tween in reverse.
 */
#include "match/screens/instructions/instructions_view.h"

#include <cmath>

#include "engine/core/error.h"
#include "engine/render/sprites/sprite.h"
#include "engine/scene/world.h"
#include "foundation/tweens/tween.h"

namespace ovelin::match {
namespace {

using namespace foundation;

constexpr float HiddenHeight = 600;
constexpr float ShownHeight = 40;
constexpr float SlideSeconds = 0.25f;
constexpr float SwingDegrees = 2.35f;
// Nearly two pi, so the button makes about one full swing a second.
constexpr double SwingRadiansPerSecond = 6.28;

} // namespace

void InstructionsView::ShowGameModeInstruction(rules::GameGoal goal) {
    using enum rules::GameGoal;
    switch (goal) {
        case GetScore: return ShowInstruction(AdvantageModeInstruction);
        case PaintSockets: return ShowInstruction(PaintModeInstruction);
        case ElliminateAllEnemies: return ShowInstruction(EliminateModeInstruction);
        default: throw ArgumentOutOfRangeError("goal");
    }
}

void InstructionsView::ShowMechanicInstruction(MechanicsInstruction instruction) {
    using enum MechanicsInstruction;
    switch (instruction) {
        case Reproduct: return ShowInstruction(ReproductInstruction);
        case Move: return ShowInstruction(MoveInstruction);
        case ReptroductAndAttack: return ShowInstruction(ReproductAndAttackInstruction);
        case MoveAndAttack: return ShowInstruction(MoveAndAttackInstruction);
        default: throw ArgumentOutOfRangeError("instruction");
    }
}

void InstructionsView::ShowInstruction(const std::shared_ptr<Sprite>& sprite) {
    InstructionImage->Picture = sprite;
    // Two slides running together would both set the panel's position, so the old one has to stop
    // first. The new slide begins at 600, even if the panel was already down.
    _slidingIn.Stop();
    _slidingIn = StartCoroutine(PanelTween().Iterate());
}

Routine InstructionsView::Hide() {
    _slidingIn.Stop();
    WAIT(PanelTween().ReverseIterate());
    // The view can be destroyed by something else during the slide, so this is asked again after
    // the wait.
    if (!IsDestroyed()) Object().Destroy();
}

void InstructionsView::Fields(FieldList& fields) {
    fields.Add("InstructionImage", InstructionImage)
        .Add("ReturnToGameButton", ReturnToGameButton)
        .Add("Panel", Panel)
        .Add("MoveInstruction", MoveInstruction)
        .Add("ReproductInstruction", ReproductInstruction)
        .Add("MoveAndAttackInstruction", MoveAndAttackInstruction)
        .Add("ReproductAndAttackInstruction", ReproductAndAttackInstruction)
        .Add("EliminateModeInstruction", EliminateModeInstruction)
        .Add("AdvantageModeInstruction", AdvantageModeInstruction)
        .Add("PaintModeInstruction", PaintModeInstruction);
}

void InstructionsView::OnCreate() {
    // Puts the panel where the slide starts, so it does not show at its layout position before the
    // first instruction.
    Panel->SetAnchoredPosition({0, HiddenHeight});
}

void InstructionsView::OnFrame() {
    // The angle depends on the clock alone and nothing builds up. At 0.25 seconds the sine of 1.57
    // is about 1, which gives the full 2.35 degrees.
    const double swing = std::sin(GetWorld().GetClock().Time * SwingRadiansPerSecond);
    ReturnToGameButton->GetTransform().SetLocalRotation(
        RotationAboutZ(SwingDegrees * static_cast<float>(swing)));
}

TweenIterator<> InstructionsView::PanelTween() const {
    // Captures a copy of the panel's handle instead of the view, and does nothing once the panel
    // is gone.
    const auto place = [panel = Panel](float height) {
        if (panel) panel->SetAnchoredPosition({0, height});
    };
    // The ease is fast at first: halfway, at 0.125 seconds, three quarters of the 560 units are
    // done and the height is about 180.
    return Tween::F::Ease(SlideSeconds, HiddenHeight, ShownHeight, Ease::EaseOutQuad, place);
}

} // namespace ovelin::match
