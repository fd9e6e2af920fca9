#pragma once

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace ovelin::engine {

/// A flat shape in the x-y plane of its object, which rays and overlap queries find while it is
/// enabled on an active object.
class Collider : public Component {
public:
    /// The point of the shape that is nearest to `point`, both in the world.
    virtual Vec3 ClosestPoint(Vec3 point) const = 0;
    /// Whether a point of the object's own plane lies within the shape.
    virtual bool Contains(Vec2 localPoint) const = 0;

protected:
    void OnEnable() override;
    void OnDisable() override;
};

} // namespace ovelin::engine
