#pragma once

#include <memory>
#include <optional>

#include "board/camera/full_screen_effect_player.h"
#include "board/camera/static_board_cache.h"

namespace ovelin::engine {
class Material;
class MeshRenderer;
} // namespace ovelin::engine

namespace ovelin::board {

class WorldRenderingCamera;

/// In a level, it sets the margin of the match camera that is made after it.
class MatchCameraMarginOverride final : public Component {
public:
    float Margin = 0.15f;

    void Fields(FieldList& fields) override { fields.Add("Margin", Margin); }
};

/// Shows the board. At the end of its second frame, and whenever the screen changes size, it frames
/// all the sockets and has its `WorldRenderingCamera` draw the static part of them into a texture,
/// which it shows behind everything that moves. It keeps the menu camera on the same view.
class MatchCamera final : public FullScreenEffectPlayer {
public:
    /// Half the height of the view. A change takes effect in the next physics step.
    float CameraSize = 14;
    /// What the fit adds to `CameraSize`.
    float Margin = 0.15f;

    /// From now on shows a still picture, with the first enabled effect in it, and disables all its
    /// effects. Does nothing when it is frozen already.
    void Freeze();
    /// Also calls off a freeze that waits for the first fit.
    void Unfreeze();
    /// The still picture, or null.
    const std::shared_ptr<RenderTexture>& Screenshot() const { return _screenshot; }

    /// Whether it has framed the board for the first time.
    bool IsFitted() const { return static_cast<bool>(_background); }

    void Fields(FieldList& fields) override;
    void Validate() const override;

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnPhysicsStep() override;
    void OnFrame() override;

private:
    Routine FitSoon();
    void FitIntoView();
    std::optional<Rect> CalculateSocketsBounds() const;
    void AdjustCameraSize();
    void CreateBackground();
    void TakeScreenshot();
    void ShowLivePicture();

    StaticBoardCache _cache;
    Handle<WorldRenderingCamera> _worldCamera;
    Handle<MeshRenderer> _background;
    IVec2 _fittedScreenSize{0};
    float _lastCameraSize = 0;
    LayerMask _defaultCullingMask = 0;

    bool _isFreezePending = false;
    std::shared_ptr<RenderTexture> _screenshot;
    /// The effect as it stood at the freeze, to take the picture again at another size.
    std::shared_ptr<Material> _frozenEffect;
};

} // namespace ovelin::board
