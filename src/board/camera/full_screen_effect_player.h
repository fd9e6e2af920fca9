#pragma once

#include <memory>
#include <vector>

#include "engine/render/camera.h"

namespace ovelin::foundation {
class IFullScreenEffect;
}

namespace ovelin::board {

/// Passes the picture of its camera through the enabled `IFullScreenEffect`s of its object, in
/// their order. While there is nothing to apply, the camera draws straight to the screen.
///
/// A camera that does not clear adds to the picture of the player below it, so its effects act on
/// both. A camera that has been given a target texture is left alone.
class FullScreenEffectPlayer : public Component, public ICameraListener {
public:
    Camera& GetCamera() const;

    /// What the camera renders into while the player is active, or else null.
    const std::shared_ptr<RenderTexture>& DestinationRenderTexture() const { return _destination; }

    /// Whether it has an enabled effect, or a player above needs its picture.
    bool IsNeedToRender() const { return GetEnabledEffectsCount() > 0 || IsForced(); }
    int GetEnabledEffectsCount() const { return static_cast<int>(EnabledEffects().size()); }

    /// Finds its neighbours in camera depth again, and with `withOthers` has them all do so.
    void ReinitOtherPlayers(bool withOthers);
    /// Gives its buffer back, unless it is active.
    void TryDisable();

    void OnPreRender() override;
    void OnPostRender() override;

    void Validate() const override;

protected:
    std::vector<foundation::IFullScreenEffect*> EnabledEffects() const;

    /// Whoever overrides these calls them too.
    void OnEnable() override { ReinitOtherPlayers(true); }
    void OnStart() override { ReinitOtherPlayers(true); }
    void OnDisable() override;

private:
    bool IsDepthOnly() const { return GetCamera().Clear != ClearMode::SolidColor; }
    bool IsForced() const { return _next && _next->IsDepthOnly() && _next->IsNeedToRender(); }

    Handle<FullScreenEffectPlayer> _previous;
    Handle<FullScreenEffectPlayer> _next;
    std::shared_ptr<RenderTexture> _destination;
};

} // namespace ovelin::board
