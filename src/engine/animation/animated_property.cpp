/*
 * Turns a property's name into a pair of functions that read and write it on a live object. The
 * transform's names are tried first, then "active", then the components in turn, and the first
 * match wins. The functions hold references, so they must not outlive what they refer to.
 */
#include "engine/animation/animated_property.h"

#include <glm/gtc/quaternion.hpp>

#include "engine/scene/scene_object.h"

namespace ovelin::engine {
namespace {

Vec4 ChannelsOf(Quat rotation) {
    return {rotation.x, rotation.y, rotation.z, rotation.w};
}

std::optional<AnimatedProperty> FindTransformProperty(Transform& place, std::string_view name) {
    if (name == "position") {
        // The fourth channel reads as 0 and is dropped on writing.
        return {{[&place] { return Vec4(place.LocalPosition(), 0); },
                 [&place](Vec4 value) { place.SetLocalPosition(value); }}};
    }
    if (name == "scale") {
        return {{[&place] { return Vec4(place.LocalScale(), 0); },
                 [&place](Vec4 value) { place.SetLocalScale(value); }}};
    }
    if (name == "rotation") {
        return {{[&place] { return ChannelsOf(place.LocalRotation()); },
                 [&place](Vec4 q) {
                     // Channels are interpolated one by one, which spoils the unit length: halfway
                     // from (0, 0, 0, 1) to (0, 0, 1, 0) it is only 0.71. The constructor takes w
                     // first, unlike the channels.
                     place.SetLocalRotation(glm::normalize(Quat(q.w, q.x, q.y, q.z)));
                 }}};
    }
    if (name == "angle") {
        // The angle is read into all four channels, but only x is written back. Writing replaces
        // the whole rotation, including any tilt about x or y.
        return {{[&place] { return Vec4(glm::degrees(glm::roll(place.LocalRotation()))); },
                 [&place](Vec4 value) { place.SetLocalRotation(RotationAboutZ(value.x)); }}};
    }
    return std::nullopt;
}

} // namespace

std::optional<AnimatedProperty> FindAnimatedProperty(SceneObject& object, std::string_view name) {
    if (auto property = FindTransformProperty(object.GetTransform(), name)) return property;
    if (name == "active") {
        return {{[&object] { return Vec4(object.IsActiveSelf() ? 1 : 0); },
                 [&object](Vec4 value) { object.SetActive(value.x >= 0.5f); }}};
    }
    for (IAnimatable* component : object.GetComponents<IAnimatable>()) {
        if (auto property = component->FindProperty(name)) return property;
    }
    return std::nullopt;
}

} // namespace ovelin::engine
