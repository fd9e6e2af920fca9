#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/skeleton/affine.h"
#include "engine/skeleton/animation/animation_track.h"
#include "engine/skeleton/rig_data.h"

namespace ovelin::engine {

enum class Loop { No, Yes };

/// One character made from a `RigData`: its skin, its colour and the animations on its tracks.
///
/// The pose is worked out when it is asked for. So every change shows at once, and a rig that is
/// not drawn costs next to nothing. A name that the data lacks is a `DataError`.
class Rig {
public:
    /// A higher track overrides what it keys of the lower ones.
    static constexpr int TrackCount = 4;

    explicit Rig(std::shared_ptr<const RigData> data);

    /// Multiplies every picture.
    Color Tint;
    /// Seconds in which an animation takes over from the one before it on its track.
    float DefaultMix;

    const RigData& Data() const { return *_data; }
    const RigSkin& Skin() const { return *_skin; }
    void SetSkin(std::string_view name);

    /// Replaces what the track was playing, whose `Ended` is raised within this call.
    PlaybackPtr Play(int track, std::string_view animation, Loop loop = Loop::No);
    PlaybackPtr Play(int track, RigAnimationPtr animation, Loop loop = Loop::No);
    /// Null for an empty track.
    PlaybackPtr Current(int track) const;
    /// Ends every playback, which leaves the rig in its setup pose.
    void ClearTracks();

    /// Shows one frame of an animation in place of track 0, until that track next plays or moves.
    void PoseAt(std::string_view animation, float time);
    /// Lets go of that frame.
    void SetToSetupPose();

    /// Moves the animations on, and raises their `Completed`.
    void Advance(float seconds);

    /// Puts a bone at a position within its parent, whatever the animations say; or frees it.
    void PinBone(std::size_t bone, std::optional<Vec2> position);

    const Pose& CurrentPose() const;
    /// Where each bone is, in the space of the rig.
    const std::vector<Affine>& Bones() const;

private:
    void Refresh() const;
    void PlaceBones() const;

    std::shared_ptr<const RigData> _data;
    const RigSkin* _skin;
    std::array<AnimationTrack, TrackCount> _tracks;
    RigAnimationPtr _heldAnimation;
    float _heldTime = 0;
    std::vector<std::optional<Vec2>> _pins;

    mutable Pose _pose;
    mutable Pose _scratch;
    mutable std::vector<Affine> _bones;
    mutable bool _isStale = true;
};

} // namespace ovelin::engine
