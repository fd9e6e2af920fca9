/*
 * Gives its object's camera a screen-sized texture to render into, and keeps the camera's target
 * and the texture it hands out the same object.
 */
#include "board/camera/world_rendering_camera.h"

#include "engine/render/graphics.h"
#include "engine/scene/world.h"

namespace ovelin::board {

Camera& WorldRenderingCamera::GetCamera() const {
    return Object().RequireComponent<Camera>();
}

void WorldRenderingCamera::Invalidate() {
    _texture = Graphics::Of(GetWorld()).CreateRenderTexture(GetWorld().GetScreen().Size);
    GetCamera().TargetTexture = _texture;
}

void WorldRenderingCamera::CheckParts() const {
    NeedComponent<Camera>();
}

} // namespace ovelin::board
