/*
 * Draws one camera's output on top of a copy of the world's picture, and lays the result over
 * another picture in an image filter. Start-up is a chain of waits: MetaballCamera makes its
 * texture once the world camera has one, and MetaballCameraEffect binds that texture once it
 * exists. Until then OnPreRender does nothing and the effect passes its source through unchanged.
 */
#include "board/camera/metaball_cameras.h"

#include "engine/core/error.h"
#include "engine/render/graphics.h"
#include "engine/render/material.h"
#include "engine/scene/world.h"

namespace ovelin::board {
namespace {

std::shared_ptr<Material> LoadAlphaSetter(World& world) {
    return world.GetAssets().Load<Material>("CameraAplha");
}

} // namespace

// The camera's target and `_texture` must be the same object, since OnPreRender fills the one and
// the camera then draws into the other.
void MetaballCamera::Invalidate() {
    _texture = Graphics::Of(GetWorld()).CreateRenderTexture(GetWorld().GetScreen().Size);
    Object().RequireComponent<Camera>().TargetTexture = _texture;
}

void MetaballCamera::OnPreRender() {
    // The camera can render before AwaitWorldPicture is done, when there is no texture to copy
    // into yet.
    if (!Initialized() || !WorldRenderingCamera) return;
    Graphics::Of(GetWorld())
        .Blit(WorldRenderingCamera->RenderTexture().get(), _texture.get(), _alphaSetter.get());
}

void MetaballCamera::Fields(FieldList& fields) {
    fields.Add("WorldRenderingCamera", WorldRenderingCamera);
}

void MetaballCamera::Validate() const {
    if (!WorldRenderingCamera) throw DataError("it needs a WorldRenderingCamera");
}

void MetaballCamera::OnStart() {
    _alphaSetter = LoadAlphaSetter(GetWorld());
    StartCoroutine(AwaitWorldPicture());
}

Routine MetaballCamera::AwaitWorldPicture() {
    while (!WorldRenderingCamera->Initialized()) WAIT(NextFrame());
    Invalidate();
}

void MetaballCameraEffect::OnRenderImage(RenderTexture& source, RenderTexture* destination) {
    // The flag alone is not enough: the metaball camera can be disabled later, and its texture
    // would then no longer be refreshed.
    const bool composes = _hasMetaballs && MetaballCamera && MetaballCamera->IsEnabled();
    Graphics::Of(GetWorld()).Blit(&source, destination, composes ? Material.get() : nullptr);
}

void MetaballCameraEffect::Fields(FieldList& fields) {
    fields.Add("MetaballCamera", MetaballCamera).Add("Material", Material);
}

void MetaballCameraEffect::Validate() const {
    if (!MetaballCamera || !Material) throw DataError("it needs a MetaballCamera and a Material");
}

Routine MetaballCameraEffect::AwaitMetaballs() {
    while (!MetaballCamera->Initialized()) WAIT(NextFrame());
    // A copy, or the shared asset would keep the texture beyond the scene.
    Material = Material->Copy();
    Material->SetTexture("_MetaballsTexture", MetaballCamera->RenderTexture());
    // Set last, so that OnRenderImage uses the material only once its texture is bound.
    _hasMetaballs = true;
}

void CameraAlpha::OnRenderImage(RenderTexture& source, RenderTexture* destination) {
    Graphics::Of(GetWorld()).Blit(&source, destination, _material.get());
}

void CameraAlpha::OnStart() {
    _material = LoadAlphaSetter(GetWorld());
}

void MetaballCamera::CheckParts() const {
    NeedComponent<Camera>();
}

} // namespace ovelin::board
