/*
 * Chooses one of six sprites from the goal and the difficulty and puts it on the button's image.
 * The picture changes only when Invalidate is called, so a caller has to repeat the call when
 * either value changes.
 */
#include "match/screens/in_game/mode_button.h"

#include "engine/core/error.h"
#include "engine/render/sprites/sprite.h"
#include "engine/scene/scene_object.h"

namespace ovelin::match {

void ModeButton::Invalidate(rules::GameGoal gameGoal, bool isHard) const {
    Image->Picture = PictureOf(gameGoal, isHard);
}

void ModeButton::Fields(FieldList& fields) {
    fields.Add("EliminateNormal", EliminateNormal)
        .Add("EliminateRed", EliminateRed)
        .Add("AdvantageNormal", AdvantageNormal)
        .Add("AdvantageRed", AdvantageRed)
        .Add("PaintNormal", PaintNormal)
        .Add("PaintRed", PaintRed)
        .Add("Button", Button)
        .Add("Image", Image);
}

const std::shared_ptr<Sprite>& ModeButton::PictureOf(rules::GameGoal gameGoal, bool isHard) const {
    switch (gameGoal) {
        case rules::GameGoal::ElliminateAllEnemies: return isHard ? EliminateRed : EliminateNormal;
        case rules::GameGoal::PaintSockets: return isHard ? PaintRed : PaintNormal;
        case rules::GameGoal::GetScore: return isHard ? AdvantageRed : AdvantageNormal;
    }
    // The switch has no default, which lets a compiler warn about a goal without a case. A number
    // cast to the enum that matches no case ends up here.
    throw ArgumentOutOfRangeError("gameGoal");
}

} // namespace ovelin::match
