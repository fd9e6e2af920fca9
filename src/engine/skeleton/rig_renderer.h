#pragma once

#include "engine/render/renderer.h"
#include "engine/skeleton/rig_host.h"

namespace ovelin::engine {

/// Animates and draws a rig in the world.
class RigRenderer final : public Renderer, public RigHost {
public:
    using RigHost::RigHost;

    /// A hidden rig goes on playing, whereas that of a disabled component stands still.
    bool IsVisible = true;

    /// The box in the world around what the rig shows in its present pose.
    Rect WorldBounds();

    /// Below an overlay canvas it is part of the overlay, whatever its layer.
    bool IsSeenBy(const Camera* camera) const override;
    void Draw(DrawList& list) override;
    void Fields(FieldList& fields) override;
    void Validate() const override { ValidateRig(); }

protected:
    void OnAnimate() override;
    void OnDestroy() override { EndRig(); }
};

} // namespace ovelin::engine
