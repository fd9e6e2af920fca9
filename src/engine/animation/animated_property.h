#pragma once

#include <functional>
#include <optional>
#include <string_view>

#include "engine/core/math.h"

namespace ovelin::engine {

class SceneObject;

/// Up to four numbers of an object that a clip can drive. It is good until the end of the frame.
struct AnimatedProperty {
    std::function<Vec4()> Get;
    std::function<void(Vec4)> Set;
};

/// Drives a single number, which must last until the end of the frame.
inline AnimatedProperty NumberProperty(float& number) {
    return {[&number] { return Vec4(number); }, [&number](Vec4 value) { number = value.x; }};
}

/// A component that offers properties to clips.
class IAnimatable {
public:
    virtual std::optional<AnimatedProperty> FindProperty(std::string_view name) = 0;

protected:
    ~IAnimatable() = default;
};

/// Every object has the local "position", "scale", "rotation" (a quaternion) and "angle" (degrees
/// anticlockwise), and is "active" from 0.5 up. Any other name is asked of its components.
std::optional<AnimatedProperty> FindAnimatedProperty(SceneObject& object, std::string_view name);

} // namespace ovelin::engine
