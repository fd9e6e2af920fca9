#pragma once

#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/animation_curve.h"
#include "engine/assets/asset.h"
#include "engine/assets/json_codecs.h"
#include "engine/core/math.h"

namespace ovelin::engine {

/// What a clip does at its end.
enum class WrapMode { Once, Loop, PingPong };

inline EnumNames NamesOf(WrapMode) {
    return {{WrapMode::Once, "Once"}, {WrapMode::Loop, "Loop"}, {WrapMode::PingPong, "PingPong"}};
}

/// Curves for the properties of an object and of those below it. It is built in code or read from
/// a `.clip` file; see docs/animation.md.
class AnimationClip final : public Asset {
public:
    /// The curves for one `AnimatedProperty`.
    struct Track {
        /// From the animated object to the one that has the property; empty for itself.
        std::string Path;
        std::string Property;
        /// For x, y, z and w.
        std::array<AnimationCurve, 4> Channels;
        /// For every channel without a curve of its own.
        AnimationCurve Keys;

        /// A channel that has no curve keeps its value from `current`.
        Vec4 Evaluate(float time, Vec4 current) const;
        void Fields(FieldList& fields);
    };

    static std::shared_ptr<AnimationClip> Load(Assets& assets, const std::string& name);

    WrapMode Wrap = WrapMode::Once;
    std::vector<Track> Tracks;

    /// Drives one channel of the animated object itself, such as "scale.x".
    void SetCurve(std::string_view channel, AnimationCurve curve);

    /// The time of the last key, in seconds.
    float Length() const;

    void Fields(FieldList& fields) { fields.Add("Wrap", Wrap).Add("Tracks", Tracks); }
};

} // namespace ovelin::engine
