/*
 * Fits the match's camera around the sockets, draws the world once into a texture behind the play,
 * and can freeze the whole picture as a screenshot. The first fit comes two frames after the
 * start, and a new screen size brings another. The background quad shows either the baked world or
 * the screenshot, and the camera's culling mask changes along with it.
 */
#include "board/camera/match_camera.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "board/camera/world_rendering_camera.h"
#include "board/curves/bezier_curve.h"
#include "board/sockets/socket_view.h"
#include "engine/core/error.h"
#include "engine/render/graphics.h"
#include "engine/render/material.h"
#include "engine/render/meshes/mesh_renderer.h"
#include "engine/scene/world.h"
#include "foundation/cameras/image_effect.h"
#include "foundation/helpers/layer.h"
#include "foundation/helpers/tags.h"

namespace ovelin::board {
namespace {

using namespace foundation;

constexpr float CameraDepth = -10;
constexpr Vec3 BackgroundPosition{0, 0, 12};
constexpr int BoundsResolution = 10;
constexpr float SizeTolerance = 0.001f;

/// A screen that is narrower than this needs more room for the controls at its sides.
constexpr float NarrowAspect = 1.59f;
constexpr float NarrowMargin = 1;

} // namespace

void MatchCamera::Freeze() {
    if (_screenshot) return;
    // Before the first fit there is neither a size nor a background to use, so the request is kept
    // and `FitSoon` repeats it.
    _isFreezePending = !IsFitted();
    if (_isFreezePending) return;

    const std::vector<IFullScreenEffect*> effects = EnabledEffects();
    // The first effect's material is copied, so later changes to the original do not reach the
    // frozen picture. The effects are then disabled, since the screenshot already contains that
    // one; `Unfreeze` does not enable them again.
    if (!effects.empty() && effects.front()->Material())
        _frozenEffect = effects.front()->Material()->Copy();
    for (IFullScreenEffect* effect : effects) effect->SetEnabled(false);
    TakeScreenshot();
}

void MatchCamera::Unfreeze() {
    _isFreezePending = false;
    _frozenEffect.reset();
    // Without a screenshot this only cancels a pending freeze.
    if (std::exchange(_screenshot, nullptr)) ShowLivePicture();
}

void MatchCamera::Fields(FieldList& fields) {
    fields.Add("CameraSize", CameraSize).Add("Margin", Margin);
}

void MatchCamera::Validate() const {
    FullScreenEffectPlayer::Validate();
    if (!Object().GetComponentInChildren<WorldRenderingCamera>())
        throw DataError("there is no WorldRenderingCamera below it");
}

void MatchCamera::OnCreate() {
    _worldCamera = Object().GetComponentInChildren<WorldRenderingCamera>();
    if (const auto* level = GetWorld().GetScenes().FindComponent<MatchCameraMarginOverride>())
        Margin = level->Margin;
}

void MatchCamera::OnStart() {
    FullScreenEffectPlayer::OnStart();
    // Saved before a screenshot can narrow the mask to the background's layer; `ShowLivePicture`
    // restores it.
    _defaultCullingMask = GetCamera().CullingMask;
    AdjustCameraSize();
    StartCoroutine(FitSoon());
}

void MatchCamera::OnPhysicsStep() {
    // Catches a `CameraSize` that was changed from outside the fit.
    if (std::abs(CameraSize - _lastCameraSize) > SizeTolerance) AdjustCameraSize();
}

void MatchCamera::OnFrame() {
    if (IsFitted() && GetWorld().GetScreen().Size != _fittedScreenSize) FitIntoView();
}

/// The sockets are decorated in their first frame.
Routine MatchCamera::FitSoon() {
    WAIT(EndOfFrame());
    WAIT(EndOfFrame());
    FitIntoView();
    if (_isFreezePending) Freeze();
}

void MatchCamera::FitIntoView() {
    _fittedScreenSize = GetWorld().GetScreen().Size;
    const float aspect = GetWorld().GetScreen().Aspect();
    if (const std::optional<Rect> bounds = CalculateSocketsBounds()) {
        const Vec2 extents = bounds->Size() / 2.0f;
        GetTransform().SetPosition({bounds->Center(), CameraDepth});
        // The size is half the visible height, so the half width is divided by the aspect. Extents
        // of 9 by 4 at an aspect of 1.5 give 6, and a margin of 0.5 and the narrow screen's 1 make
        // it 7.5. Without sockets the old position and size stay.
        CameraSize = std::max(extents.y, extents.x / aspect) + Margin;
        if (aspect < NarrowAspect) CameraSize += NarrowMargin;
    }
    AdjustCameraSize();

    if (_worldCamera->GetCamera().PixelSize() != _fittedScreenSize) _worldCamera->Invalidate();
    _cache.Bake(_worldCamera->GetCamera());
    // The baked texture replaces this camera's work until the next fit.
    _worldCamera->GetCamera().SetEnabled(false);
    if (!_background) CreateBackground();
    // Covers the view exactly: a size of 5 at an aspect of 1.6 gives a quad of 16 by 10.
    _background->GetTransform().SetLocalScale({2 * CameraSize * aspect, 2 * CameraSize, 0});
    ShowLivePicture();
    // A frozen picture is taken again at the new size. The live picture has to be back first, or
    // the camera would photograph the old screenshot.
    if (_screenshot) TakeScreenshot();
    GetWorld().GetAssets().UnloadUnused();
}

std::optional<Rect> MatchCamera::CalculateSocketsBounds() const {
    std::optional<Rect> bounds;
    for (const SocketView* view : GetWorld().GetScenes().FindComponents<SocketView>()) {
        const auto* curve = view->Object().GetComponentInParent<BezierCurve>();
        if (!curve || view->IsHole()) continue;
        for (const InterpolatedBezierPoint& sample : curve->GetShapePoints(BoundsResolution)) {
            const Vec2 point = curve->GetTransform().PointToWorld(sample.Point);
            bounds = bounds ? Rect{glm::min(bounds->Min, point), glm::max(bounds->Max, point)}
                            : Rect{point, point};
        }
    }
    return bounds;
}

void MatchCamera::AdjustCameraSize() {
    _lastCameraSize = CameraSize;
    for (Camera* camera : Object().GetComponentsInChildren<Camera>())
        camera->OrthographicSize = CameraSize;

    // The menu's camera is found by its tag and follows the same position and size, so that both
    // views line up.
    SceneObject* menu = GetWorld().GetScenes().FindWithTag(Tags::MenuCamera);
    if (auto* camera = menu ? menu->GetComponent<Camera>() : nullptr) {
        menu->GetTransform().SetPosition(GetTransform().Position());
        camera->OrthographicSize = CameraSize;
    }
}

void MatchCamera::CreateBackground() {
    _background = CreateQuad(GetWorld(), "StaticBgPlane", &Object());
    _background->Object().Layer = Layer::StaticBgRenderer;
    _background->GetTransform().SetLocalPosition(BackgroundPosition);
    // The lowest sorting order puts the quad behind the rest. Its material is a copy, because
    // setting the texture would otherwise alter the loaded asset.
    _background->SortingOrder = std::numeric_limits<int>::min();
    _background->SharedMaterial =
        GetWorld().GetAssets().Load<Material>("StaticRenderMaterial")->Copy();
}

void MatchCamera::TakeScreenshot() {
    Graphics& graphics = Graphics::Of(GetWorld());
    Camera& camera = GetCamera();
    // A target set here makes the player's own render hooks leave this pass alone. Taking it back
    // below returns the camera to the screen.
    camera.TargetTexture = graphics.CreateRenderTexture(_fittedScreenSize);
    camera.Render();
    _screenshot = std::exchange(camera.TargetTexture, nullptr);

    if (_frozenEffect) {
        // The effect needs a second texture, as a blit cannot read and write the same one.
        const auto plain =
            std::exchange(_screenshot, graphics.CreateRenderTexture(_fittedScreenSize));
        graphics.Blit(plain.get(), _screenshot.get(), _frozenEffect.get());
    }
    // From now on the camera draws the background alone, which shows the screenshot, so moving
    // objects no longer appear.
    camera.CullingMask = LayerMask{1} << Layer::StaticBgRenderer;
    _background->SharedMaterial->SetMainTexture(_screenshot);
}

void MatchCamera::ShowLivePicture() {
    GetCamera().CullingMask = _defaultCullingMask;
    _background->SharedMaterial->SetMainTexture(_worldCamera->RenderTexture());
}

} // namespace ovelin::board
