#pragma once

#include <cstddef>
#include <initializer_list>
#include <string_view>

#include "engine/core/routines/routine.h"
#include "engine/scene/handle.h"
#include "engine/skeleton/rig_renderer.h"

/// Lets routines play and await the animations of a rig, in the world or on a canvas.
///
/// An animation starts within the call, whether or not anybody waits for it. A name that the rig
/// lacks is a `DataError`. Every wait also ends when its animation is replaced or its rig
/// destroyed.
namespace ovelin::cellviews::SkeletalAnimationExtensions {

/// One started animation that does not loop.
class PlayAndWaitExecutor {
public:
    PlayAndWaitExecutor(Rig& rig, std::string_view animationName, int trackNumber);
    PlayAndWaitExecutor(Rig& rig, RigAnimationPtr animation, int trackNumber);
    PlayAndWaitExecutor(RigHost& host, std::string_view animationName, int trackNumber);
    PlayAndWaitExecutor(RigHost& host, RigAnimationPtr animation, int trackNumber);

    Routine WaitForCompletion() const;
    /// Whether something else has taken its track, be it before or after its last frame.
    bool IsReplaced() const { return _playback->HasEnded(); }

private:
    PlaybackPtr _playback;
};

/// One started loop on track 0.
class LoopContolExecutor {
public:
    LoopContolExecutor(RigHost& host, std::string_view animationName);

    /// Lets the cycle that is playing run to its end, and begins no other.
    void EndLoop() const;
    /// Calls `EndLoop` in its first step.
    Routine EndAndWaitForCompletion() const;
    /// Does not end before somebody has called `EndLoop`.
    Routine WaitForCompletion() const;

    bool operator==(const LoopContolExecutor&) const = default;

private:
    PlaybackPtr _playback;
};

using AnimationNames = std::initializer_list<std::string_view>;

Routine PlayAndWait(RigHost& host, std::string_view animationName, int track = 0);
Routine PlayAndWait(RigHost& host, RigAnimationPtr animation, int track = 0);
Routine PlayAndWaitRandom(RigHost& host, AnimationNames animations);
/// For an animation on track 0 that is waited for later, or not at all.
PlayAndWaitExecutor PlayAndWaitToken(RigHost& host, std::string_view animationName);

LoopContolExecutor PlayLoopControl(RigHost& host, std::string_view animationName);
LoopContolExecutor PlayLoopControlRandom(RigHost& host, AnimationNames animations);

/// These do nothing when the renderer is gone.
void IncrementSortingOrder(const Handle<RigRenderer>& renderer, int amount = 1);
void DecrementSortingOrder(const Handle<RigRenderer>& renderer, int amount = 1);
void SetSortingOrder(const Handle<RigRenderer>& renderer, int sortingOrder = 1);

/// One key of a bone's position. Its time stays as it is.
Vec2 GetTimelinePosition(const Timeline& timeline, std::size_t index);
void SetTimelinePosition(Timeline& timeline, std::size_t index, Vec2 position);

} // namespace ovelin::cellviews::SkeletalAnimationExtensions
