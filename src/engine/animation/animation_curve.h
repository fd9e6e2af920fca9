#pragma once

#include <vector>

#include "engine/assets/fields.h"

namespace ovelin::engine {

struct Keyframe {
    float Time = 0;
    float Value = 0;
    /// In value per unit of time, as the curve arrives and as it leaves.
    float InSlope = 0;
    float OutSlope = 0;
};

/// A number over time: a cubic Hermite spline through its keys, and level beyond them.
class AnimationCurve {
public:
    /// The curve without keys, which is 0 everywhere.
    AnimationCurve() = default;
    /// Throws `std::invalid_argument` unless the keys are in order of time. Two keys at one time
    /// make a jump.
    explicit AnimationCurve(std::vector<Keyframe> keys);

    static AnimationCurve Linear(float duration, float from, float to);
    /// Flat at both ends.
    static AnimationCurve Smooth(float duration, float from, float to);

    float Evaluate(float time) const;

    const std::vector<Keyframe>& Keys() const { return _keys; }
    bool IsEmpty() const { return _keys.empty(); }
    float EndTime() const { return IsEmpty() ? 0 : _keys.back().Time; }

private:
    std::vector<Keyframe> _keys;
};

/// An array of keys, each `[time, value]` where the curve is flat, `[time, value, slope]` or
/// `[time, value, inSlope, outSlope]`.
template <>
struct JsonCodec<AnimationCurve> {
    static void Read(const JsonView& json, AnimationCurve& curve, const JsonContext&);
    static void Write(JsonWriter& writer, const AnimationCurve& curve, const JsonContext&);
};

} // namespace ovelin::engine
