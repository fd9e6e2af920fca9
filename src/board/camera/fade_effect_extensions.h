#pragma once

#include "engine/core/color.h"
#include "engine/core/disposable.h"
#include "engine/core/routines/routine.h"

namespace ovelin::foundation {
class ICamera;
}

/// Fades of a camera's `MainScreenImageEffect`. On a camera without one they do nothing.
namespace ovelin::board::FadeEffectExtensions {

/// Gives the effect a colour until the result is disposed.
[[nodiscard]] DisposablePtr WithFadeColor(const foundation::ICamera& camera, Color color);

/// From the clear picture to `to`, where 0 is the colour alone. The effect stays enabled.
Routine FadeToColor(const foundation::ICamera& camera, float duration, float to);
/// From the colour alone to the clear picture. It disables the effect, but does not enable it.
Routine FadeOutFromColor(const foundation::ICamera& camera, float duration);
/// The same from wherever the effect stands.
Routine FadeOutFromCurrentColor(const foundation::ICamera& camera, float duration);

/// From full colours to `to`, where 1 is grey. The effect stays enabled.
Routine Desaturate(const foundation::ICamera& camera, float duration, float to);
/// Back to full colours; then it disables the effect.
Routine Saturate(const foundation::ICamera& camera, float duration);

} // namespace ovelin::board::FadeEffectExtensions

namespace ovelin::board::TransitionCameraExtensions {

/// Gives the camera's `TransitionImageEffect`, if any, a colour until the result is disposed.
[[nodiscard]] DisposablePtr WithTransitionColor(const foundation::ICamera& camera, Color color);

} // namespace ovelin::board::TransitionCameraExtensions
