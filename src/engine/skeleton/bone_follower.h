#pragma once

#include <string>

#include "engine/scene/component.h"
#include "engine/skeleton/rig_host.h"

namespace ovelin::engine {

/// Ties its object to a bone of the nearest rig above it.
class BoneFollower final : public Component {
public:
    /// Looked up once, at the start.
    std::string Bone;
    /// The object leads instead: its local position becomes that of the bone within its parent.
    bool DrivesPosition = false;
    /// These two are the bone's in the space of the rig.
    bool FollowsRotation = false;
    bool FollowsScale = false;

    void Fields(FieldList& fields) override;

protected:
    void OnStart() override;
    void OnLateFrame() override;
    void OnDisable() override;

private:
    Handle<RigHost> _host;
    Handle<SceneObject> _hostObject;
    std::size_t _bone = 0;
};

} // namespace ovelin::engine
