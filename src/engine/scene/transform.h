#pragma once

#include <cstdint>

#include "engine/core/matrix.h"

namespace ovelin::engine {

class SceneObject;

/// The place of a scene object: its position, rotation and scale within its parent.
class Transform {
public:
    explicit Transform(SceneObject& owner) : _owner(owner) {}
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;

    Vec3 LocalPosition() const { return _position; }
    Quat LocalRotation() const { return _rotation; }
    Vec3 LocalScale() const { return _scale; }
    void SetLocalPosition(Vec3 position);
    void SetLocalRotation(Quat rotation);
    void SetLocalScale(Vec3 scale);

    /// In the world.
    Vec3 Position() const { return Vec3(LocalToWorld()[3]); }
    Quat Rotation() const;
    /// The product of the scales up the tree; exact unless a parent is both turned and stretched.
    Vec3 WorldScale() const;
    void SetPosition(Vec3 position);
    void SetRotation(Quat rotation);
    void SetWorldScale(Vec3 scale);

    const Mat4& LocalToWorld() const;
    Vec3 PointToWorld(Vec3 local) const { return Vec3(LocalToWorld() * Vec4(local, 1)); }
    /// Along an axis that is scaled to nothing, the result is 0.
    Vec3 PointToLocal(Vec3 world) const;

    /// Changes whenever `LocalToWorld` does, for those who keep something derived from it.
    std::uint32_t Version() const;

private:
    friend class SceneObject;

    const Transform* Parent() const;
    void Invalidate();

    SceneObject& _owner;
    Vec3 _position{0};
    Quat _rotation{1, 0, 0, 0};
    Vec3 _scale{1};

    mutable Mat4 _localToWorld{1};
    mutable std::uint32_t _version = 0;
    mutable bool _isStale = true;
};

} // namespace ovelin::engine
