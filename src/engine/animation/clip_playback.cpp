/*
 * Poses an object, and others found by path from it, by evaluating a clip's tracks as time passes.
 * The constructor resolves each track and stores its target at the track's own index, and Advance
 * walks both lists together. Elapsed time is kept apart from the start time, because a blend
 * counts from the start of the run while the position in the clip counts both.
 */
#include "engine/animation/clip_playback.h"

#include <cmath>
#include <utility>

#include <fmt/core.h>

#include "engine/animation/animated_property.h"
#include "engine/core/error.h"

namespace ovelin::engine {
namespace {

/// Forgives rounding, so that a clip of 0.5 s ends with its thirtieth frame.
constexpr double TimeTolerance = 1e-6;

} // namespace

// `_length` is read from `_clip`, as the parameter has been moved from by then. This relies on
// `_clip` being declared before it.
ClipPlayback::ClipPlayback(SceneObject& object, std::shared_ptr<const AnimationClip> clip,
                           WrapMode wrap, float startTime, float blendTime)
    : _clip(std::move(clip)),
      _wrap(wrap),
      _length(_clip->Length()),
      _startTime(startTime),
      _blendTime(blendTime) {
    for (const AnimationClip::Track& track : _clip->Tracks) {
        SceneObject* target = track.Path.empty() ? &object : object.Find(track.Path);
        const auto property = target ? FindAnimatedProperty(*target, track.Property) : std::nullopt;
        if (!property) {
            throw DataError(fmt::format(R"(Clip "{}": there is no "{}" at "{}/{}")", _clip->Name(),
                                        track.Property, object.Path(), track.Path));
        }
        _targets.push_back({target, property->Get()});
    }
}

void ClipPlayback::Advance(float seconds) {
    if (_isOver) return;
    _elapsed += seconds;
    const bool isBlending = _elapsed < _blendTime;
    // Set before the loop, so the step that ends the clip still writes its last pose and only
    // later calls return early. A blend outlasts a short clip: 0.2 s of clip with 0.5 s of blend
    // runs for 0.5 s.
    _isOver = _wrap == WrapMode::Once && HasReachedEnd() && !isBlending;

    const float time = ClipTime();
    for (std::size_t i = 0; i < _targets.size(); ++i) {
        const AnimationClip::Track& track = _clip->Tracks[i];
        const auto& [object, startValue] = _targets[i];
        // Looked up afresh in each step, since the object or the property may have gone since the
        // last one.
        const auto property = object ? FindAnimatedProperty(*object, track.Property) : std::nullopt;
        if (!property) continue;

        Vec4 value = track.Evaluate(time, property->Get());
        if (isBlending) {
            // With a blend of 0.4 s, 0.1 s in is a quarter of the way, and smoothstep gives a
            // weight of about 0.16.
            const float weight = glm::smoothstep(0.0f, _blendTime, static_cast<float>(_elapsed));
            value = Lerp(startValue, value, weight);
        }
        property->Set(value);
    }
}

bool ClipPlayback::HasReachedEnd() const {
    return _startTime + _elapsed >= _length - TimeTolerance;
}

float ClipPlayback::ClipTime() const {
    const double time = _startTime + _elapsed;
    if (!HasReachedEnd()) return static_cast<float>(time);
    // A length of 0 must return here, as the divisions below would give NaN.
    if (_wrap == WrapMode::Once || _length == 0) return _length;
    if (_wrap == WrapMode::Loop) return static_cast<float>(std::fmod(time, _length));
    // Runs forth and back: with a length of 2, time 3 has remainder -1 by 4 and so gives 1 on the
    // way back, and time 5 gives 1 on the way forth.
    return static_cast<float>(std::abs(std::remainder(time, 2 * _length)));
}

} // namespace ovelin::engine
