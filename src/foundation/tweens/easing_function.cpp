/*
 * Builds the easing curves from unit shapes that run from 0 to 1 and return their value and slope
 * together. Templates turn an ease-in shape into its ease-out and in-out forms, and `Scaled`
 * stretches the result to the caller's start and end. A table in the order of `Ease` pairs the
 * value function with the derivative function, and the two getters look them up there.
 */
#include "foundation/tweens/easing_function.h"

#include <cmath>
#include <cstddef>
#include <iterator>
#include <numbers>

#include "engine/core/math.h"

namespace ovelin::foundation::EasingFunction {
namespace {

constexpr float Pi = std::numbers::pi_v<float>;
constexpr float BackOvershoot = 1.70158f;

/// A point of a curve that runs from (0, 0) to (1, 1).
struct Sample {
    float Value;
    float Slope;
};

using Shape = Sample (*)(float);

/// The curve turned half a turn: what eased in now eases out.
template <Shape In>
Sample Out(float v) {
    // Mirroring both axes negates the slope twice, so it keeps its sign. For the square at 0.25,
    // `In(0.75)` is 0.5625 with slope 1.5, which gives 0.4375 with slope 1.5.
    const Sample mirrored = In(1 - v);
    return {1 - mirrored.Value, mirrored.Slope};
}

template <Shape In>
Sample InOut(float v) {
    if (v < 0.5f) {
        // Half the height at twice the speed leaves the slope as it is. For the square at 0.25,
        // `In(0.5)` is 0.25 with slope 1, which gives 0.125 with slope 1.
        const Sample first = In(2 * v);
        return {first.Value / 2, first.Slope};
    }
    const Sample second = Out<In>(2 * v - 1);
    return {(1 + second.Value) / 2, second.Slope};
}

template <int Exponent>
Sample Power(float v) {
    // One power serves both results: for exponent 3 at 0.5 it is 0.25, so the value is 0.125 and
    // the slope 0.75.
    const auto lower = static_cast<float>(std::pow(v, Exponent - 1));
    return {lower * v, Exponent * lower};
}

Sample Sine(float v) {
    return {1 - std::cos(v * Pi / 2), Pi / 2 * std::sin(v * Pi / 2)};
}

Sample Expo(float v) {
    constexpr float Doublings = 10;
    const float value = std::exp2(Doublings * (v - 1));
    // The value doubles with each tenth of the way, from 0.5 at 0.9 to 1 at 1; the derivative of a
    // power of two brings in ln 2.
    return {value, Doublings * std::numbers::ln2_v<float> * value};
}

Sample Circ(float v) {
    const float height = std::sqrt(1 - v * v);
    // The curve stands upright at 1, where the height is 0 and the slope infinite.
    return {1 - height, v / height};
}

Sample Linear(float v) {
    // Beyond the ends the clamped value is constant, so the slope there is 0.
    return {Clamp01(v), v == Clamp01(v) ? 1.0f : 0.0f};
}

Sample Spring(float unclamped) {
    const float v = Clamp01(unclamped);
    const float rest = 1 - v;
    // Each pair holds a term and its derivative, which the product rule then combines; a change to
    // one half needs the matching change to the other. At 1 the decay is 0 and the gain 1, so the
    // curve ends on 1.
    const Sample phase{v * Pi * (0.2f + 2.5f * v * v * v), Pi * (0.2f + 10 * v * v * v)};
    const Sample decay{std::pow(rest, 2.2f), -2.2f * std::pow(rest, 1.2f)};
    const Sample swing{std::sin(phase.Value) * decay.Value + v,
                       std::cos(phase.Value) * phase.Slope * decay.Value +
                           std::sin(phase.Value) * decay.Slope + 1};
    const Sample gain{1 + 1.2f * rest, -1.2f};
    return {swing.Value * gain.Value,
            v == unclamped ? swing.Slope * gain.Value + swing.Value * gain.Slope : 0};
}

// Written as an ease-out, unlike the other shapes with variants, so the table applies `Out` to get
// the ease-in.
Sample BounceOut(float v) {
    constexpr float Gravity = 7.5625f;
    constexpr float Span = 2.75f;
    // A parabola with its lowest point, `height`, at `apex / Span`. `Gravity` is `Span` squared,
    // so the arcs meet at 1: the second is 0.5 from its apex at both ends, and 0.25 + 0.75 is 1.
    const auto arc = [v](float apex, float height) {
        const float time = v - apex / Span;
        return Sample{Gravity * time * time + height, 2 * Gravity * time};
    };
    if (v < 1 / Span) return arc(0, 0);
    if (v < 2 / Span) return arc(1.5f, 0.75f);
    if (v < 2.5f / Span) return arc(2.25f, 0.9375f);
    return arc(2.625f, 0.984375f);
}

Sample BackBy(float overshoot, float v) {
    // Negative until `v` reaches overshoot / (overshoot + 1), about 0.63 for `BackOvershoot`; that
    // is the pull back before the start.
    return {v * v * (v + overshoot * (v - 1)), v * (3 * (overshoot + 1) * v - 2 * overshoot)};
}

Sample Back(float v) {
    return BackBy(BackOvershoot, v);
}

/// Overshoots as far as `Back` does when it is halved.
Sample DeepBack(float v) {
    return BackBy(BackOvershoot * 1.525f, v);
}

Sample Elastic(float v) {
    constexpr float Period = 0.3f;
    constexpr float Frequency = 2 * Pi / Period;
    const Sample envelope = Expo(v);
    const float angle = (v - 1) * Frequency;
    // The envelope is 1/1024 at 0 and the cosine there is -0.5, so without the check the curve
    // would start slightly below 0.
    return {v == 0 ? 0 : envelope.Value * std::cos(angle),
            envelope.Slope * std::cos(angle) - envelope.Value * Frequency * std::sin(angle)};
}

struct Curve {
    Function Value;
    Function Derivative;
};

// `std::lerp` extrapolates, so overshoot survives: from 10 to 20, a unit value of 1.1 gives 21.
template <Shape Unit>
constexpr Curve Scaled{
    [](float start, float end, float value) { return std::lerp(start, end, Unit(value).Value); },
    [](float start, float end, float value) { return (end - start) * Unit(value).Slope; }};

// In the order of `Ease`.
// clang-format off
constexpr Curve Curves[] = {
    Scaled<Power<2>>,       Scaled<Out<Power<2>>>, Scaled<InOut<Power<2>>>,
    Scaled<Power<3>>,       Scaled<Out<Power<3>>>, Scaled<InOut<Power<3>>>,
    Scaled<Power<4>>,       Scaled<Out<Power<4>>>, Scaled<InOut<Power<4>>>,
    Scaled<Power<5>>,       Scaled<Out<Power<5>>>, Scaled<InOut<Power<5>>>,
    Scaled<Sine>,           Scaled<Out<Sine>>,     Scaled<InOut<Sine>>,
    Scaled<Expo>,           Scaled<Out<Expo>>,     Scaled<InOut<Expo>>,
    Scaled<Circ>,           Scaled<Out<Circ>>,     Scaled<InOut<Circ>>,
    Scaled<Linear>,         Scaled<Spring>,
    Scaled<Out<BounceOut>>, Scaled<BounceOut>,     Scaled<InOut<Out<BounceOut>>>,
    Scaled<Back>,           Scaled<Out<Back>>,     Scaled<InOut<DeepBack>>,
    Scaled<Elastic>,        Scaled<Out<Elastic>>,  Scaled<InOut<Elastic>>,
};
// clang-format on
static_assert(std::size(Curves) == static_cast<std::size_t>(Ease::EaseInOutElastic) + 1);

Curve CurveOf(Ease ease) {
    // A negative value becomes a huge index, so the one comparison rejects both sides; the empty
    // curve holds two null functions.
    const auto index = static_cast<std::size_t>(ease);
    return index < std::size(Curves) ? Curves[index] : Curve{};
}

} // namespace

Function GetEasingFunction(Ease ease) {
    return CurveOf(ease).Value;
}

Function GetEasingFunctionDerivative(Ease ease) {
    return CurveOf(ease).Derivative;
}

} // namespace ovelin::foundation::EasingFunction
