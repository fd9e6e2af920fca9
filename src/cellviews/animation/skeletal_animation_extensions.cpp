/*
 * Starts animations on a rig and gives routines that wait for them. The executors start playback
 * in their constructors and keep the playback, whose state the waiting routines poll once per
 * frame. A loop has to be ended through EndLoop before its wait can finish.
 */
#include "cellviews/animation/skeletal_animation_extensions.h"

#include <utility>

#include "engine/core/context.h"
#include "engine/core/error.h"

namespace ovelin::cellviews::SkeletalAnimationExtensions {
namespace {

bool IsOver(const Playback& playback) {
    // Tested first, since the track time of a loop passes the duration in its second cycle without
    // meaning an end.
    if (playback.IsLooping()) return false;
    // The time is compared as well, because a finished animation may still hold its track, and
    // HasEnded alone would then not report it.
    return playback.HasEnded() || playback.TrackTime() >= playback.Animation().Duration;
}

// Takes the pointer by value: the coroutine's frame must hold the playback itself, as the executor
// that started it is often a temporary.
Routine WaitUntilOver(PlaybackPtr playback) {
    while (!IsOver(*playback)) WAIT(NextFrame());
}

// Takes a copy for the same reason, so the caller's executor may go before the wait is over.
Routine EndAndWait(LoopContolExecutor loop) {
    loop.EndLoop();
    WAIT(loop.WaitForCompletion());
}

std::string_view PickOne(AnimationNames animations) {
    // There is nothing to draw from in an empty list, and the index below would point past its
    // end.
    if (animations.size() == 0) throw ArgumentOutOfRangeError("animations");
    return animations.begin()[SharedRandom().Next(static_cast<int>(animations.size()))];
}

} // namespace

PlayAndWaitExecutor::PlayAndWaitExecutor(Rig& rig, std::string_view animationName, int trackNumber)
    : _playback(rig.Play(trackNumber, animationName)) {}

PlayAndWaitExecutor::PlayAndWaitExecutor(Rig& rig, RigAnimationPtr animation, int trackNumber)
    : _playback(rig.Play(trackNumber, std::move(animation))) {}

PlayAndWaitExecutor::PlayAndWaitExecutor(RigHost& host, std::string_view animationName,
                                         int trackNumber)
    : PlayAndWaitExecutor(host.GetRig(), animationName, trackNumber) {}

PlayAndWaitExecutor::PlayAndWaitExecutor(RigHost& host, RigAnimationPtr animation, int trackNumber)
    : PlayAndWaitExecutor(host.GetRig(), std::move(animation), trackNumber) {}

Routine PlayAndWaitExecutor::WaitForCompletion() const {
    return WaitUntilOver(_playback);
}

LoopContolExecutor::LoopContolExecutor(RigHost& host, std::string_view animationName)
    : _playback(host.GetRig().Play(0, animationName, Loop::Yes)) {}

void LoopContolExecutor::EndLoop() const {
    // Drops the completed cycles. With a duration of 2 and a track time of 5, the time becomes 1
    // and one more unit is played; left at 5, IsOver would be true as soon as looping is off.
    _playback->SetTrackTime(_playback->AnimationTime());
    _playback->SetLooping(false);
}

Routine LoopContolExecutor::EndAndWaitForCompletion() const {
    return EndAndWait(*this);
}

Routine LoopContolExecutor::WaitForCompletion() const {
    return WaitUntilOver(_playback);
}

Routine PlayAndWait(RigHost& host, std::string_view animationName, int track) {
    // The executor is gone when this returns, but the routine holds the playback.
    return PlayAndWaitExecutor(host, animationName, track).WaitForCompletion();
}

Routine PlayAndWait(RigHost& host, RigAnimationPtr animation, int track) {
    return PlayAndWaitExecutor(host, std::move(animation), track).WaitForCompletion();
}

Routine PlayAndWaitRandom(RigHost& host, AnimationNames animations) {
    // Not a coroutine, so the pick is made, and an empty list throws, within the call and not at
    // the first wait.
    return PlayAndWait(host, PickOne(animations));
}

PlayAndWaitExecutor PlayAndWaitToken(RigHost& host, std::string_view animationName) {
    return {host, animationName, 0};
}

LoopContolExecutor PlayLoopControl(RigHost& host, std::string_view animationName) {
    return {host, animationName};
}

LoopContolExecutor PlayLoopControlRandom(RigHost& host, AnimationNames animations) {
    return {host, PickOne(animations)};
}

void IncrementSortingOrder(const Handle<RigRenderer>& renderer, int amount) {
    if (renderer) renderer->SortingOrder += amount;
}

void DecrementSortingOrder(const Handle<RigRenderer>& renderer, int amount) {
    IncrementSortingOrder(renderer, -amount);
}

void SetSortingOrder(const Handle<RigRenderer>& renderer, int sortingOrder) {
    if (renderer) renderer->SortingOrder = sortingOrder;
}

Vec2 GetTimelinePosition(const Timeline& timeline, std::size_t index) {
    return timeline.Keys.at(index).Value;
}

void SetTimelinePosition(Timeline& timeline, std::size_t index, Vec2 position) {
    // A key's value has a third component, which GetTimelinePosition leaves out and this sets to
    // 0.
    timeline.Keys.at(index).Value = {position, 0};
}

} // namespace ovelin::cellviews::SkeletalAnimationExtensions
