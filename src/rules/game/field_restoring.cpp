/*
 * Turns a live field into a saved one by touching only the sockets where the two differ. Residents
 * are compared socket by socket: those without an equal in the saved field go first, then clones
 * of the missing ones come in. The board changes during the call, while the returned routines only
 * animate the views. RestoreTurn belongs after that, because it lists actions from the board as it
 * then stands.
 */
#include "rules/game/field_restoring.h"

#include "engine/scene/scene_object.h"
#include "foundation/tweens/tween.h"
#include "rules/field/game_field.h"
#include "rules/residents/basic_cell.h"

namespace ovelin::rules {

namespace {

/// How long a view that cannot fade takes to shrink or grow instead.
constexpr float ScalingSeconds = 0.1f;

// Holds the view by handle and tests it on each update, since the view may be destroyed while the
// tween runs.
Routine Scale(SceneObject& view, Vec3 fullScale, float from, float to) {
    const auto update = [object = Handle(view), fullScale](float share) {
        if (object) object->GetTransform().SetLocalScale(fullScale * share);
    };
    return foundation::Tween::F::Ease(ScalingSeconds, from, to, foundation::Ease::EaseOutSine,
                                      update)
        .Iterate();
}

Routine Dismiss(SceneObject& view) {
    auto* fading = view.GetComponent<ICellViewBase>();
    WAIT(fading ? fading->FadeOut() : Scale(view, view.GetTransform().LocalScale(), 1, 0));
    // The wait may outlast the view, so it is checked again here.
    if (!view.IsDestroyed()) view.Destroy();
}

/// Hides the view within the call.
Routine Reveal(SceneObject& view) {
    if (auto* fading = view.GetComponent<ICellViewBase>())
        return fading->FadeIn(fading->SetAlpha(0));

    // Read before the scale is set to zero, or the view would grow from nothing to nothing.
    const Vec3 fullScale = view.GetTransform().LocalScale();
    view.GetTransform().SetLocalScale(Vec3(0));
    return Scale(view, fullScale, 0, 1);
}

// An empty socket in the field counts as a difference.
bool HoldsEqual(const GameField& field, const ISocketResident& resident) {
    const ISocketResident* counterpart = field.TryGetResidentBySocket(resident.SocketId());
    return counterpart && resident.Equals(*counterpart);
}

} // namespace

std::vector<Routine> RestoreResidents(GameField& field, const GameField& saved) {
    std::vector<Routine> animations;
    for (const ISocketResident* resident : field.GetAllResidents()) {
        if (HoldsEqual(saved, *resident)) continue;
        if (SceneObject* view = resident->View()) animations.push_back(Dismiss(*view));
        if (const auto* cell = resident->As<BasicCell>()) cell->TurnOffPaint(field);
        field.Remove(*resident);
    }
    // If socket 4 holds unequal residents in the two fields, the first loop has emptied it and
    // this one fills it with the clone.
    for (const ISocketResident* resident : saved.GetAllResidents()) {
        if (HoldsEqual(field, *resident)) continue;
        resident->CloneIn(field, field.CellViewFactory());
        // The clone's own view is wanted, not that of the saved resident, so it is looked up in
        // the live field.
        SceneObject* view = field.TryGetResidentBySocket(resident->SocketId())->View();
        if (view) animations.push_back(Reveal(*view));
    }
    return animations;
}

void RestoreTurn(GameField& field, const GameField& saved) {
    field.PlayerChain().SetCurrent(saved.CurrentPlayer().Id());
    for (const Player& player : field.Players()) {
        player.Inventory().Set(saved.PlayerChain().GetPlayer(player.Id()).Inventory());
    }
    // Comes after the player is set, as it works on the current one.
    field.CurrentPlayer().InvalidatePossibleActions(field, /*withoutDuplicates=*/true);
    field.SetCurrentRoundAndAction(saved.CurrentRound(), saved.CurrentAction());
}

} // namespace ovelin::rules
