/*
 * Plays randomly picked idle animations in a loop until it is told to stop or its rig or owner is
 * gone. Start and Stop only set a flag that the loop reads between its waits, and a second flag
 * keeps a second loop from starting.
 */
#include "cellviews/animation/idle.h"

#include <utility>

#include "cellviews/animation/skeletal_animation_extensions.h"
#include "engine/core/context.h"
#include "foundation/async/flag_scope.h"
#include "foundation/async/global_runner.h"

namespace ovelin::cellviews {
namespace {

constexpr float ShortestPause = 0.1f;
constexpr float LongestPause = 0.5f;

} // namespace

Idle::Idle(RigHost& host, SceneObject& owner, std::function<Routine()> beforeStart,
           std::string_view selector, int track)
    : _host(host), _owner(owner), _beforeStart(std::move(beforeStart)), _track(track) {
    for (const RigAnimationPtr& animation : host.GetRig().Data().Animations) {
        if (animation->Name.find(selector) != std::string::npos) {
            _idleAnimations.push_back(animation);
        }
    }
}

void Idle::Start(Routine beforeStart) {
    if (!_owner) return;
    // Cleared even while a loop runs: if that loop has not yet seen the request, it simply goes
    // on.
    _idleStopRequested = false;
    if (!_isIdling) foundation::StartCoroutineGlobal(IdleLoop(std::move(beforeStart)));
}

Routine Idle::IdleLoop(Routine beforeStart) {
    const foundation::FlagScope idling(_isIdling);
    // A given routine that still has work to do takes precedence; otherwise a new one is asked
    // for, as each loop needs its own.
    if (beforeStart.HasEnded() && _beforeStart) beforeStart = _beforeStart();
    WAIT(std::move(beforeStart));

    while (!MustEnd() && !_idleAnimations.empty()) {
        const int pick = SharedRandom().Next(static_cast<int>(_idleAnimations.size()));
        // The rig can be used here because MustEnd was tested in the same step, with no wait in
        // between.
        WAIT(SkeletalAnimationExtensions::PlayAndWait(*_host, _idleAnimations[pick], _track));
        // The rig or the owner may have gone during the animation, and a requested stop should not
        // sit through the pause.
        if (MustEnd()) break;
        WAIT(Seconds(SharedRandom().Range(ShortestPause, LongestPause)));
    }
}

} // namespace ovelin::cellviews
