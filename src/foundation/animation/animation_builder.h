#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/animation/animation_clip.h"
#include "engine/scene/scene_object.h"

namespace ovelin::foundation {

/// Builds one clip that takes several properties of an object smoothly from where they are when
/// they are added to their targets.
class AnimationBuilder {
public:
    AnimationBuilder(SceneObject& object, float duration) : _object(object), _duration(duration) {}
    AnimationBuilder(const Component& component, float duration)
        : AnimationBuilder(component.Object(), duration) {}

    AnimationBuilder& AddScaleClip(Vec3 target);
    AnimationBuilder& AddRotationClip(Quat target);
    AnimationBuilder& AddMoveClip(Vec3 target);
    AnimationBuilder& AddAnchoredPositionClip(Vec2 target);

    /// Starts the clip on the object's `ClipPlayer` within this call; the result waits for it.
    Routine Play(const std::string& name = "h") const;
    /// The same, with the wait on the application-wide runner.
    RoutineHandle PlayAsync() const;

private:
    AnimationBuilder& Add(std::string_view property, int channelCount, Vec4 target);

    Handle<SceneObject> _object;
    float _duration;
    std::shared_ptr<AnimationClip> _clip = std::make_shared<AnimationClip>();
};

inline AnimationBuilder BuildAnimation(const Component& component, float duration) {
    return {component, duration};
}

} // namespace ovelin::foundation
