#pragma once

#include "engine/core/namespace.h"

/// The easing curves: Robert Penner's equations and a spring.
namespace ovelin::foundation::EasingFunction {

/// A curve that runs from `start` at `value` 0 to `end` at `value` 1.
using Function = float (*)(float start, float end, float value);

/// Back, Elastic and Spring overshoot. The Expo curves miss their flat ends by up to 1/1024 of the
/// change. Only Linear and Spring clamp their value.
enum class Ease {
    EaseInQuad,
    EaseOutQuad,
    EaseInOutQuad,
    EaseInCubic,
    EaseOutCubic,
    EaseInOutCubic,
    EaseInQuart,
    EaseOutQuart,
    EaseInOutQuart,
    EaseInQuint,
    EaseOutQuint,
    EaseInOutQuint,
    EaseInSine,
    EaseOutSine,
    EaseInOutSine,
    EaseInExpo,
    EaseOutExpo,
    EaseInOutExpo,
    EaseInCirc,
    EaseOutCirc,
    EaseInOutCirc,
    Linear,
    Spring,
    EaseInBounce,
    EaseOutBounce,
    EaseInOutBounce,
    EaseInBack,
    EaseOutBack,
    EaseInOutBack,
    EaseInElastic,
    EaseOutElastic,
    EaseInOutElastic,
};

/// Null for a value that is no enumerator.
Function GetEasingFunction(Ease ease);

/// The curve's derivative with respect to its value; null for a value that is no enumerator.
Function GetEasingFunctionDerivative(Ease ease);

} // namespace ovelin::foundation::EasingFunction
