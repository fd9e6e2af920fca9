/*
 * Uses the object's local x as the changing number: an animation moves the object, and each frame
 * of the change hands the current x to the change action. The finish action, if there is one, is
 * called after the move.
 */
#include "match/screens/abilities/cooldown_changer.h"

#include <utility>

#include "engine/scene/scene_object.h"
#include "foundation/animation/animation_extensions.h"

namespace ovelin::match {
namespace {

constexpr float ChangeSeconds = 1.5f;

} // namespace

void CooldownChanger::Change(float from, float to, std::function<void(float)> changeAction,
                             std::function<void()> finishAction) {
    _changeAction = std::move(changeAction);
    _finishAction = std::move(finishAction);
    StartCoroutine(ChangeAsync(from, to));
}

void CooldownChanger::OnFrame() {
    if (_isChanging && _changeAction) _changeAction(GetTransform().LocalPosition().x);
}

Routine CooldownChanger::ChangeAsync(float from, float to) {
    _isChanging = true;
    // The move below is given only its end, so the start has to be set here.
    GetTransform().SetLocalPosition({from, 0, 0});
    WAIT(foundation::AnimationExtensions::Move(*this, Vec3(to, 0, 0), "cooldown", ChangeSeconds));

    // Put in order first, since the action may begin the next change.
    _isChanging = false;
    // Moved to a local first, so a `Change` made inside the call can store a new finish action
    // without destroying the one that is running.
    if (const auto finishAction = std::exchange(_finishAction, nullptr)) {
        _changeAction = nullptr;
        finishAction();
    }
}

} // namespace ovelin::match
