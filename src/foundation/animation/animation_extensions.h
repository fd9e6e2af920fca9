#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/animation/clip_player.h"

/// Clips that are built at run time, from an object's current place to a target, and played on its
/// `ClipPlayer`, which must exist. A clip starts within the call; the result only waits for it.
namespace ovelin::foundation::AnimationExtensions {

/// Drives one channel, such as "scale.x", along a straight line or a curve with flat ends.
void AddCurve(AnimationClip& clip, std::string_view channel, float source, float target,
              float duration, bool isLinear);

Routine PlayAsync(ClipPlayer& player, std::shared_ptr<AnimationClip> clip, const std::string& name,
                  WrapMode wrapMode);

/// Ends once the player is gone or does not play `name`.
Routine Wait(Handle<ClipPlayer> player, std::string name);

Routine Scale(const Component& component, Vec3 target, const std::string& name, float duration);

/// The clip's name gets a random digit, so that a later move rarely prolongs the wait for this one.
Routine Move(SceneObject& object, Vec3 target, const std::string& name, float duration);
Routine Move(const Component& component, Vec3 target, const std::string& name, float duration);

/// Turns to an angle about the z axis.
Routine Rotate(const Component& component, float degrees, const std::string& name, float duration,
               WrapMode wrapMode, bool isLinear);
/// Turns the object's x axis away from `centre`.
Routine Rotate(const Component& component, Vec2 centre, const std::string& name, float duration);

} // namespace ovelin::foundation::AnimationExtensions
