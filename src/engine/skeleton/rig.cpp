/*
 * Plays animations on a few tracks and works out from them where each bone lies. Changes mark the
 * rig with `_isStale`; the next `CurrentPose` or `Bones` call then rebuilds the pose from the
 * setup pose, lays the held frame or track 0 over it, then the higher tracks, and places the bones
 * last. Both return references to members that a later refresh rewrites.
 */
#include "engine/skeleton/rig.h"

#include <cmath>
#include <utility>

#include <glm/trigonometric.hpp>

#include "engine/core/error.h"

namespace ovelin::engine {
namespace {

std::size_t TrackIndex(int track) {
    if (track < 0 || track >= Rig::TrackCount) throw ArgumentOutOfRangeError("track");
    return static_cast<std::size_t>(track);
}

// The first two columns are where the axes go: 90 degrees with a scale of (2, 1) sends x to (0, 2)
// and y to (-1, 0).
Affine Placement(Vec2 position, float degrees, Vec2 scale) {
    if (degrees == 0) return {{scale.x, 0}, {0, scale.y}, position};
    const float sine = std::sin(glm::radians(degrees));
    const float cosine = std::cos(glm::radians(degrees));
    return {Vec2(cosine, sine) * scale.x, Vec2(-sine, cosine) * scale.y, position};
}

} // namespace

// `DefaultMix` is declared before `_data`, so it is read before `data` is moved from. `_skin`
// points into the data, which `_data` keeps alive.
Rig::Rig(std::shared_ptr<const RigData> data)
    : DefaultMix(data->DefaultMix),
      _data(std::move(data)),
      _skin(&_data->Skins[_data->DefaultSkin]),
      _pins(_data->Bones.size()),
      _pose(_data->SetupPose),
      _scratch(_pose),
      _bones(_data->Bones.size()) {}

void Rig::SetSkin(std::string_view name) {
    _skin = &_data->Skin(name);
    _isStale = true;
}

PlaybackPtr Rig::Play(int track, std::string_view animation, Loop loop) {
    return Play(track, _data->Animation(animation), loop);
}

PlaybackPtr Rig::Play(int track, RigAnimationPtr animation, Loop loop) {
    AnimationTrack& target = _tracks[TrackIndex(track)];
    if (track == 0) _heldAnimation = nullptr;
    _isStale = true;

    // Must come before the next line, which moves `animation` away.
    const float mix = animation->Mix.value_or(DefaultMix);
    auto playback = std::make_shared<Playback>(std::move(animation), loop == Loop::Yes);
    target.Play(playback, mix);
    return playback;
}

PlaybackPtr Rig::Current(int track) const {
    return _tracks[TrackIndex(track)].Current();
}

void Rig::ClearTracks() {
    for (AnimationTrack& track : _tracks) {
        // Set again for each track: an `Ended` handler may read the pose during the loop, which
        // resets the flag.
        _isStale = true;
        track.Clear();
    }
}

void Rig::PoseAt(std::string_view animation, float time) {
    _heldAnimation = _data->Animation(animation);
    _heldTime = time;
    _isStale = true;
}

void Rig::SetToSetupPose() {
    _heldAnimation = nullptr;
    _isStale = true;
}

void Rig::Advance(float seconds) {
    if (!_tracks.front().IsEmpty()) _heldAnimation = nullptr;
    for (AnimationTrack& track : _tracks) {
        if (track.IsEmpty()) continue;
        _isStale = true;
        track.Advance(seconds);
    }
}

void Rig::PinBone(std::size_t bone, std::optional<Vec2> position) {
    // Pinning to the same position again costs no refresh. An index out of range throws.
    if (std::exchange(_pins.at(bone), position) != position) _isStale = true;
}

const Pose& Rig::CurrentPose() const {
    Refresh();
    return _pose;
}

const std::vector<Affine>& Rig::Bones() const {
    Refresh();
    return _bones;
}

void Rig::Refresh() const {
    if (!std::exchange(_isStale, false)) return;

    _pose = _data->SetupPose;
    if (_heldAnimation) _heldAnimation->Blend(_heldTime, 1, _pose, _pose);
    // A held frame stands in for track 0, which is then skipped.
    for (std::size_t i = _heldAnimation ? 1 : 0; i < _tracks.size(); ++i) {
        _tracks[i].Apply(_pose, _scratch);
    }
    PlaceBones();
}

void Rig::PlaceBones() const {
    for (std::size_t i = 0; i < _bones.size(); ++i) {
        const BonePose& rest = _skin->Bones[i];
        const BonePose& moved = _pose.Bones[i];
        // Positions and rotations add, scales multiply: a rest of (10, 0) moved by (2, 1) gives
        // (12, 1). A pin replaces that sum, but not the rotation or scale.
        const Affine local = Placement(_pins[i].value_or(rest.Position + moved.Position),
                                       rest.Rotation + moved.Rotation, rest.Scale * moved.Scale);
        const auto& parent = _data->Bones[i].Parent;
        // The parent has a lower index, so it is already in the space of the rig.
        _bones[i] = parent ? _bones[*parent] * local : local;
    }
}

} // namespace ovelin::engine
