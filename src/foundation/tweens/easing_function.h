#pragma once

#include "engine/core/namespace.h"

/// The easing curves: Robert Penner's equations and a spring.
namespace ovelin::foundation::EasingFunction {

/// A curve that runs from `start` at `value` 0 to `end` at `value` 1.
using Function = float (*)(float start, float end, float value);

/// Back, Elastic and Spring overshoot. The Expo curves miss their flat ends by up to 1/1024 of the
/// change. Only Linear and Spring clamp their value.
enum class Ease {
    EaseInQuad = 0,
    EaseOutQuad = 1,
    EaseInOutQuad = 2,
    EaseInCubic = 3,
    EaseOutCubic = 4,
    EaseInOutCubic = 5,
    EaseInQuart = 6,
    EaseOutQuart = 7,
    EaseInOutQuart = 8,
    EaseInQuint = 9,
    EaseOutQuint = 10,
    EaseInOutQuint = 11,
    EaseInSine = 12,
    EaseOutSine = 13,
    EaseInOutSine = 14,
    EaseInExpo = 15,
    EaseOutExpo = 16,
    EaseInOutExpo = 17,
    EaseInCirc = 18,
    EaseOutCirc = 19,
    EaseInOutCirc = 20,
    Linear = 21,
    Spring = 22,
    EaseInBounce = 23,
    EaseOutBounce = 24,
    EaseInOutBounce = 25,
    EaseInBack = 26,
    EaseOutBack = 27,
    EaseInOutBack = 28,
    EaseInElastic = 29,
    EaseOutElastic = 30,
    EaseInOutElastic = 31,
};

/// Null for a value that is no enumerator.
Function GetEasingFunction(Ease ease);

/// The curve's derivative with respect to its value; null for a value that is no enumerator.
Function GetEasingFunctionDerivative(Ease ease);

} // namespace ovelin::foundation::EasingFunction
