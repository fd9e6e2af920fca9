/*
 * Builds clips, starts them on a `ClipPlayer` and returns routines that wait for them by name.
 * Except for `Wait`, the functions that return a routine are plain functions, so the clip plays
 * even if the result is never stepped. Playing another clip under a name that is still being
 * waited for prolongs that wait.
 */
#include "foundation/animation/animation_extensions.h"

#include <cmath>
#include <utility>

#include "engine/core/context.h"
#include "foundation/animation/animation_builder.h"
#include "foundation/helpers/math_helpers.h"

namespace ovelin::foundation::AnimationExtensions {

void AddCurve(AnimationClip& clip, std::string_view channel, float source, float target,
              float duration, bool isLinear) {
    clip.SetCurve(channel, isLinear ? AnimationCurve::Linear(duration, source, target)
                                    : AnimationCurve::Smooth(duration, source, target));
}

Routine PlayAsync(ClipPlayer& player, std::shared_ptr<AnimationClip> clip, const std::string& name,
                  WrapMode wrapMode) {
    player.PlayOnStart = false;
    // Copied before the next line moves the pointer away; the other order could leave the default
    // clip empty.
    player.DefaultClip = clip;
    player.AddClip(name, std::move(clip));
    player.Play(name, wrapMode);
    return Wait(player, name);
}

// The handle and the name are taken by value because the routine outlives the call. The handle is
// tested before each look at the player, which may be destroyed between frames.
Routine Wait(Handle<ClipPlayer> player, std::string name) {
    while (player && player->IsPlaying(name)) WAIT(NextFrame());
}

Routine Scale(const Component& component, Vec3 target, const std::string& name, float duration) {
    // The builder may die at the end of this line, since the clip itself is shared with the
    // player.
    return AnimationBuilder(component, duration).AddScaleClip(target).Play(name);
}

Routine Move(SceneObject& object, Vec3 target, const std::string& name, float duration) {
    const std::string numbered = name + std::to_string(SharedRandom().Range(1, 10));
    return AnimationBuilder(object, duration).AddMoveClip(target).Play(numbered);
}

Routine Move(const Component& component, Vec3 target, const std::string& name, float duration) {
    return Move(component.Object(), target, name, duration);
}

Routine Rotate(const Component& component, float degrees, const std::string& name, float duration,
               WrapMode wrapMode, bool isLinear) {
    const Quat source = component.GetTransform().LocalRotation();
    const Quat target = RotationAboutZ(degrees);
    const auto clip = std::make_shared<AnimationClip>();
    // A turn about z alone has x = y = 0 in its quaternion, so two channels are enough: 90 degrees
    // gives z = w = 0.707, the sine and cosine of half the angle. The x and y of the current
    // rotation are not touched.
    AddCurve(*clip, "rotation.z", source.z, target.z, duration, isLinear);
    AddCurve(*clip, "rotation.w", source.w, target.w, duration, isLinear);
    return PlayAsync(component.Object().RequireComponent<ClipPlayer>(), clip, name, wrapMode);
}

Routine Rotate(const Component& component, Vec2 centre, const std::string& name, float duration) {
    // `centre` is compared with the local position, so it must be given in the space of the
    // object's parent.
    const Vec2 towards = centre - Vec2(component.GetTransform().LocalPosition());
    // The angle towards the centre, turned by half a circle, lies between -360 and 0 and is
    // brought to 0 or more below. A centre straight above gives 90 - 180 = -90, hence 270: the x
    // axis points down.
    const float away = MathHelpers::ToDegrees(std::atan2(towards.y, towards.x)) - 180;
    return Rotate(component, away < 0 ? away + 360 : away, name, duration, WrapMode::Once, false);
}

} // namespace ovelin::foundation::AnimationExtensions
