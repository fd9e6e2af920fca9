/*
 * Keeps an object's local placement and caches the matrix that takes it to the world. The setters
 * store a local value and mark this transform and those below it stale; the matrix is rebuilt only
 * when it is next read, from the parent's down. The setters for world values convert them into the
 * parent's frame and then go through the local ones, so staleness is handled in one place.
 */
#include "engine/scene/transform.h"

#include <glm/gtc/quaternion.hpp>

#include "engine/scene/scene_object.h"

namespace ovelin::engine {
namespace {

// Divides axis by axis: (6, 4, 5) by (2, 0, 1) gives (3, 0, 5), without an infinity that would
// spread through later sums.
Vec3 DivideOrZero(Vec3 value, Vec3 divisor) {
    for (int axis = 0; axis < 3; ++axis) {
        value[axis] = divisor[axis] == 0 ? 0 : value[axis] / divisor[axis];
    }
    return value;
}

} // namespace

void Transform::SetLocalPosition(Vec3 position) {
    if (position == _position) return;
    _position = position;
    Invalidate();
}

void Transform::SetLocalRotation(Quat rotation) {
    // `SetRotation` and `PointToLocal` use the conjugate as the inverse, which holds only for unit
    // quaternions.
    _rotation = glm::normalize(rotation);
    Invalidate();
}

void Transform::SetLocalScale(Vec3 scale) {
    if (scale == _scale) return;
    _scale = scale;
    Invalidate();
}

Quat Transform::Rotation() const {
    return Parent() ? Parent()->Rotation() * _rotation : _rotation;
}

Vec3 Transform::WorldScale() const {
    return Parent() ? Parent()->WorldScale() * _scale : _scale;
}

void Transform::SetPosition(Vec3 position) {
    SetLocalPosition(Parent() ? Parent()->PointToLocal(position) : position);
}

void Transform::SetRotation(Quat rotation) {
    // Undoes the parent's turn first: with the parent at 90 degrees, a wanted 120 about the same
    // axis is stored as 30.
    SetLocalRotation(Parent() ? glm::conjugate(Parent()->Rotation()) * rotation : rotation);
}

void Transform::SetWorldScale(Vec3 scale) {
    SetLocalScale(Parent() ? DivideOrZero(scale, Parent()->WorldScale()) : scale);
}

const Mat4& Transform::LocalToWorld() const {
    if (_isStale) {
        Mat4 local = glm::mat4_cast(_rotation);
        // Scaling the columns of the rotation applies the scale first, along the object's own
        // axes.
        for (int axis = 0; axis < 3; ++axis) local[axis] *= _scale[axis];
        local[3] = Vec4(_position, 1);
        // Asking the parent refreshes it too, so a fresh transform never hangs below a stale one.
        // `Invalidate` relies on this when it stops early.
        _localToWorld = Parent() ? Parent()->LocalToWorld() * local : local;
        _isStale = false;
        ++_version;
    }
    return _localToWorld;
}

Vec3 Transform::PointToLocal(Vec3 world) const {
    // Undoes `LocalToWorld` in reverse, outermost parent first, then position, rotation and scale.
    // Without parent or rotation, at x = 1 with scale 2, world x = 5 becomes 2.
    const Vec3 inParent = Parent() ? Parent()->PointToLocal(world) : world;
    return DivideOrZero(glm::conjugate(_rotation) * (inParent - _position), _scale);
}

std::uint32_t Transform::Version() const {
    // Rebuilds first, so that a pending change is counted. Several changes between two reads count
    // as one.
    LocalToWorld();
    return _version;
}

const Transform* Transform::Parent() const {
    const SceneObject* parent = _owner.Parent();
    return parent ? &parent->GetTransform() : nullptr;
}

void Transform::Invalidate() {
    // Everything below a stale transform is stale already.
    if (_isStale) return;
    _isStale = true;
    for (const auto& child : _owner.Children()) child->GetTransform().Invalidate();
}

} // namespace ovelin::engine
