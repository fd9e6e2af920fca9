#pragma once

#include <functional>

#include "engine/core/math.h"
#include "foundation/tweens/easing_function.h"
#include "foundation/tweens/tween_iterator.h"

namespace ovelin::foundation {

using EasingFunction::Ease;

extern template class TweenIterator<float>;

/// Tweens of a number. An `ease` that is no enumerator is an `ArgumentOutOfRangeError`.
namespace Tween::F {

TweenIterator<> Lerp(float duration, float from, float to, std::function<void(float)> updateAction);

TweenIterator<> Ease(float duration, float from, float to, EasingFunction::Ease ease,
                     std::function<void(float)> updateAction);

} // namespace Tween::F

/// Tweens of a vector.
namespace Tween::V {

/// Stays on the segment: a curve that overshoots is cut at both ends.
TweenIterator<> Ease(float duration, Vec3 from, Vec3 to, EasingFunction::Ease ease,
                     std::function<void(Vec3)> updateAction);

} // namespace Tween::V
} // namespace ovelin::foundation
