/*
 * Ties an object to a rig's bone in either direction. `OnStart` finds the host and the bone's
 * index, `OnLateFrame` then copies the bone's placement to the object or pins the bone to it, and
 * `OnDisable` lets the pin go.
 */
#include "engine/skeleton/bone_follower.h"

#include <cmath>

#include <fmt/core.h>
#include <glm/trigonometric.hpp>

#include "engine/core/error.h"
#include "engine/scene/scene_object.h"

namespace ovelin::engine {

void BoneFollower::Fields(FieldList& fields) {
    fields.Add("Bone", Bone)
        .Add("DrivesPosition", DrivesPosition)
        .Add("FollowsRotation", FollowsRotation)
        .Add("FollowsScale", FollowsScale);
}

void BoneFollower::OnStart() {
    const SceneObject* parent = Object().Parent();
    // The search starts at the parent, so a rig on this very object is passed over.
    RigHost* host = parent ? parent->GetComponentInParent<RigHost>() : nullptr;
    if (!host) throw InvalidOperationError(fmt::format("{} has no rig above it", Object().Path()));

    _bone = host->GetRig().Data().BoneIndex(Bone);
    _host = host;
    _hostObject = dynamic_cast<Component&>(*host).Object();
}

void BoneFollower::OnLateFrame() {
    // Empty until `OnStart` has succeeded.
    if (!_host) return;
    Rig& rig = _host->GetRig();
    Transform& transform = GetTransform();

    if (DrivesPosition) {
        rig.PinBone(_bone, Vec2(transform.LocalPosition()));
    } else {
        // The origin is in the rig's units: (100, 50) with a unit length of 0.01 is (1, 0.5) in
        // the host's space.
        const Vec2 place = rig.Bones()[_bone].Origin * _host->UnitLength();
        transform.SetPosition(_hostObject->GetTransform().PointToWorld({place, 0}));
    }
    if (FollowsRotation) {
        const Vec2 axis = rig.Bones()[_bone].X;
        // Only the axis's direction counts: (0, 2) gives 90 degrees.
        transform.SetLocalRotation(RotationAboutZ(glm::degrees(std::atan2(axis.y, axis.x))));
    }
    if (FollowsScale) {
        const Affine& bone = rig.Bones()[_bone];
        transform.SetLocalScale({glm::length(bone.X), glm::length(bone.Y), 1});
    }
}

void BoneFollower::OnDisable() {
    if (_host && DrivesPosition) _host->GetRig().PinBone(_bone, std::nullopt);
}

} // namespace ovelin::engine
