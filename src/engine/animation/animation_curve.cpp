/*
 * Interpolates between keys with a cubic that honours the slopes at both ends. The constructor
 * insists on keys in order of time, which the binary search in `Evaluate` depends on. Curves read
 * from JSON pass through the same constructor, and its complaint becomes a JSON error.
 */
#include "engine/animation/animation_curve.h"

#include <algorithm>
#include <array>
#include <stdexcept>
#include <utility>

namespace ovelin::engine {
namespace {

Keyframe ReadKey(const JsonView& json) {
    std::array<float, 4> numbers{};
    json.ReadFloats(numbers, 2);
    // With fewer than four numbers, the third serves as both slopes: [0, 1, 5] has slope 5 on
    // either side, and [0, 1] has slope 0.
    const bool hasOneSlope = json.Items().size() < numbers.size();
    return {numbers[0], numbers[1], numbers[2], numbers[hasOneSlope ? 2 : 3]};
}

} // namespace

AnimationCurve::AnimationCurve(std::vector<Keyframe> keys) : _keys(std::move(keys)) {
    // Equal times are allowed and make a jump: from that time on, the later key counts.
    if (!std::ranges::is_sorted(_keys, {}, &Keyframe::Time)) {
        throw std::invalid_argument("the keys of a curve must be in order of time");
    }
}

AnimationCurve AnimationCurve::Linear(float duration, float from, float to) {
    // Equal slopes at both ends make the cubic a straight line. A duration of 0 avoids the
    // division and jumps to `to` at time 0; a negative one puts the keys out of order and throws.
    const float slope = duration > 0 ? (to - from) / duration : 0;
    return AnimationCurve({{0, from, slope, slope}, {duration, to, slope, slope}});
}

AnimationCurve AnimationCurve::Smooth(float duration, float from, float to) {
    return AnimationCurve({{0, from}, {duration, to}});
}

float AnimationCurve::Evaluate(float time) const {
    if (IsEmpty()) return 0;
    // The first key later than `time`. Before the first key and after the last, the curve holds
    // that key's value.
    const auto next = std::ranges::upper_bound(_keys, time, {}, &Keyframe::Time);
    if (next == _keys.begin()) return next->Value;
    const Keyframe& previous = *std::prev(next);
    if (next == _keys.end()) return previous.Value;

    // Never 0, since `next` is later than `time` and `previous` is not.
    const float span = next->Time - previous.Time;
    const float s = (time - previous.Time) / span;
    const float rest = 1 - s;
    // The first part eases between the values, and the second bends the curve to the slopes, with
    // `span` turning them from per second to per share. From 0 to 1 in 2 seconds with flat slopes,
    // time 0.5 gives s = 0.25 and a value of 0.156.
    return previous.Value + (next->Value - previous.Value) * s * s * (3 - 2 * s) +
           span * s * rest * (rest * previous.OutSlope - s * next->InSlope);
}

void JsonCodec<AnimationCurve>::Read(const JsonView& json, AnimationCurve& curve,
                                     const JsonContext&) {
    std::vector<Keyframe> keys;
    for (const JsonView& item : json.Items()) keys.push_back(ReadKey(item));
    try {
        // The constructor throws before the assignment, so keys out of order leave `curve` as it
        // was.
        curve = AnimationCurve(std::move(keys));
    } catch (const std::invalid_argument& error) {
        json.Fail(error.what());
    }
}

void JsonCodec<AnimationCurve>::Write(JsonWriter& writer, const AnimationCurve& curve,
                                      const JsonContext&) {
    writer.BeginArray();
    for (const Keyframe& key : curve.Keys()) {
        // Writes all four numbers, so that `ReadKey` gets both slopes back even where they differ.
        writer.Floats(std::array{key.Time, key.Value, key.InSlope, key.OutSlope});
    }
    writer.EndArray();
}

} // namespace ovelin::engine
