/*
 * Collects curves for several properties in one clip, then hands that clip to the object's
 * `ClipPlayer`. Each `Add...Clip` call goes through `Add`, which reads the starting value there
 * and then, so changes made to the object between adding and playing do not alter the curves.
 */
#include "foundation/animation/animation_builder.h"

#include <fmt/core.h>

#include "engine/animation/animated_property.h"
#include "engine/core/error.h"
#include "foundation/animation/animation_extensions.h"
#include "foundation/async/global_runner.h"

namespace ovelin::foundation {

AnimationBuilder& AnimationBuilder::AddScaleClip(Vec3 target) {
    // The fourth component is mere padding; the channel count of 3 keeps it out of the clip.
    return Add("scale", 3, Vec4(target, 0));
}

AnimationBuilder& AnimationBuilder::AddRotationClip(Quat target) {
    return Add("rotation", 4, {target.x, target.y, target.z, target.w});
}

AnimationBuilder& AnimationBuilder::AddMoveClip(Vec3 target) {
    return Add("position", 3, Vec4(target, 0));
}

AnimationBuilder& AnimationBuilder::AddAnchoredPositionClip(Vec2 target) {
    return Add("anchoredPosition", 2, Vec4(target, 0, 0));
}

Routine AnimationBuilder::Play(const std::string& name) const {
    auto& player = _object->RequireComponent<ClipPlayer>();
    return AnimationExtensions::PlayAsync(player, _clip, name, WrapMode::Once);
}

RoutineHandle AnimationBuilder::PlayAsync() const {
    // `Play` has started the clip before the runner gets the routine, which does nothing but wait.
    return StartCoroutineGlobal(Play());
}

AnimationBuilder& AnimationBuilder::Add(std::string_view property, int channelCount, Vec4 target) {
    const auto found = FindAnimatedProperty(*_object, property);
    // An unknown property fails here, while building, and the message names the object's path.
    if (!found) throw InvalidOperationError(fmt::format("{} has no {}", _object->Path(), property));

    const Vec4 source = found->Get();
    for (int i = 0; i < channelCount; ++i) {
        // Gives one channel per component, such as "scale.x", "scale.y" and "scale.z".
        const std::string channel = fmt::format("{}.{}", property, "xyzw"[i]);
        AnimationExtensions::AddCurve(*_clip, channel, source[i], target[i], _duration, false);
    }
    return *this;
}

} // namespace ovelin::foundation
