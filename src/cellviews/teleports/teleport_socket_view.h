#pragma once

#include <vector>

#include "cellviews/scene_object_view_base.h"
#include "engine/render/meshes/particle_system.h"
#include "foundation/tweens/tween_iterator.h"

namespace ovelin::cellviews {

/// The view of a teleport: a whirl of particles that quickens and swells while a cell passes.
class TeleportSocketView final : public SceneObjectViewBase, public rules::ITeleportSocketView {
public:
    Routine SpeedUp() { return Quickening().Iterate(); }
    Routine SlowDown() { return Quickening().ReverseIterate(); }
    /// Shrinks it to nothing.
    Routine Close();
    Routine ExplodeByBomb(Handle<rules::IBombCellView> /*bombCellView*/) override {
        return Close();
    }

protected:
    void OnCreate() override;

private:
    foundation::TweenIterator<> Quickening();
    void ShowQuickening(float share);

    std::vector<Handle<ParticleSystem>> _particleSystems;
    Vec3 _restingScale{1};
};

} // namespace ovelin::cellviews
