/*
 * Compares the easing curves with known values, checks their ends, and holds each derivative
 * against the slope measured on its curve. Curves are plain functions of start, end and a position
 * from 0 to 1, looked up by their Ease value.
 */
#include <gtest/gtest.h>

#include "foundation/tweens/easing_function.h"

namespace ovelin::test {
namespace {

using namespace foundation::EasingFunction;
using enum Ease;

// The loops cast 0 to 31 to Ease, so a new curve needs this raised and a row in the table below.
// The last test fails if value 32 gains a curve.
constexpr int CurveCount = 32;

TEST(Easing, CurvesPassThroughTheirKnownPoints) {
    // The values are rounded to four places, hence the tolerance of 1e-4. EaseInQuad, for one,
    // gives 0.25 * 0.25 = 0.0625.
    const struct {
        Ease Curve;
        float AtQuarter;
        float AtThreeQuarters;
    } cases[] = {
        {EaseInQuad, 0.0625f, 0.5625f},     {EaseOutQuad, 0.4375f, 0.9375f},
        {EaseInOutQuad, 0.1250f, 0.8750f},  {EaseInCubic, 0.0156f, 0.4219f},
        {EaseOutCubic, 0.5781f, 0.9844f},   {EaseInOutCubic, 0.0625f, 0.9375f},
        {EaseInQuart, 0.0039f, 0.3164f},    {EaseOutQuart, 0.6836f, 0.9961f},
        {EaseInOutQuart, 0.0312f, 0.9688f}, {EaseInQuint, 0.0010f, 0.2373f},
        {EaseOutQuint, 0.7627f, 0.9990f},   {EaseInOutQuint, 0.0156f, 0.9844f},
        {EaseInSine, 0.0761f, 0.6173f},     {EaseOutSine, 0.3827f, 0.9239f},
        {EaseInOutSine, 0.1464f, 0.8536f},  {EaseInExpo, 0.0055f, 0.1768f},
        {EaseOutExpo, 0.8232f, 0.9945f},    {EaseInOutExpo, 0.0156f, 0.9844f},
        {EaseInCirc, 0.0318f, 0.3386f},     {EaseOutCirc, 0.6614f, 0.9682f},
        {EaseInOutCirc, 0.0670f, 0.9330f},  {Linear, 0.2500f, 0.7500f},
        {Spring, 0.6633f, 0.9863f},         {EaseInBounce, 0.0273f, 0.5273f},
        {EaseOutBounce, 0.4727f, 0.9727f},  {EaseInOutBounce, 0.1172f, 0.8828f},
        {EaseInBack, -0.0641f, 0.1826f},    {EaseOutBack, 0.8174f, 1.0641f},
        {EaseInOutBack, -0.0997f, 1.0997f}, {EaseInElastic, -0.0055f, 0.0884f},
        {EaseOutElastic, 0.9116f, 1.0055f}, {EaseInOutElastic, -0.0078f, 1.0078f},
    };
    for (const auto& [ease, atQuarter, atThreeQuarters] : cases) {
        SCOPED_TRACE(static_cast<int>(ease));
        EXPECT_NEAR(GetEasingFunction(ease)(0, 1, 0.25f), atQuarter, 1e-4);
        EXPECT_NEAR(GetEasingFunction(ease)(0, 1, 0.75f), atThreeQuarters, 1e-4);
    }
}

TEST(Easing, AllButTheExpoCurvesMeetTheirEnds) {
    for (int i = 0; i < CurveCount; ++i) {
        const auto ease = static_cast<Ease>(i);
        // Relies on the Expo values standing next to each other in the enum. Those curves are
        // powers of two that never quite arrive: EaseOutExpo ends at 1 - 2^-10 = 0.99902344.
        if (ease >= EaseInExpo && ease <= EaseInOutExpo) continue;
        EXPECT_FLOAT_EQ(GetEasingFunction(ease)(2, 5, 0), 2) << i;
        EXPECT_FLOAT_EQ(GetEasingFunction(ease)(2, 5, 1), 5) << i;
    }
    EXPECT_EQ(GetEasingFunction(EaseOutExpo)(0, 1, 1), 0.99902344f);
}

TEST(Easing, DerivativesAreTheSlopesOfTheirCurves) {
    constexpr float Step = 1e-3f;
    for (int i = 0; i < CurveCount; ++i) {
        const Function curve = GetEasingFunction(static_cast<Ease>(i));
        const Function derivative = GetEasingFunctionDerivative(static_cast<Ease>(i));
        // None of these points is 0.5, where the InOut curves pass from one half to the other.
        for (const float v : {0.07f, 0.2f, 0.43f, 0.6f, 0.81f, 0.93f}) {
            // Measures the slope across 0.001 on either side. Running from 5 down to 2 also
            // catches a derivative that ignores the range or its sign.
            const float slope = (curve(5, 2, v + Step) - curve(5, 2, v - Step)) / (2 * Step);
            EXPECT_NEAR(derivative(5, 2, v), slope, 0.02) << i << " at " << v;
        }
    }
}

TEST(Easing, AnUndefinedValueHasNoCurve) {
    EXPECT_EQ(GetEasingFunction(static_cast<Ease>(CurveCount)), nullptr);
    EXPECT_EQ(GetEasingFunctionDerivative(static_cast<Ease>(-1)), nullptr);
}

} // namespace
} // namespace ovelin::test
