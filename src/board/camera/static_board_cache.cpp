/*
 * Draws the motionless part of the board once with a given camera, then disables the renderers it
 * drew so that later frames skip them. Bake remembers which ones it disabled, because the next
 * call has to enable them again before it can draw the full set.
 */
#include "board/camera/static_board_cache.h"

#include "board/shapes/bezier_renderer.h"
#include "board/sockets/bezier_socket.h"
#include "board/sockets/socket_view.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/scene/world.h"
#include "foundation/helpers/tags.h"

namespace ovelin::board {
namespace {

bool IsStatic(const Renderer& renderer) {
    const SceneObject& object = renderer.Object();
    const auto* socket = object.GetComponentInParent<BezierSocket>();
    // A hole is still there when the first picture is taken.
    if (socket && socket->View().IsHole()) return false;

    // Other renderers below a socket stay live unless they carry the tag.
    const bool isShape = object.Name == BezierRenderer::FillRendererName ||
                         object.Name == BezierRenderer::BorderRendererName;
    return (socket && isShape) || object.Tag == foundation::Tags::StaticBackground;
}

} // namespace

void StaticBoardCache::Bake(Camera& camera) {
    for (const auto& renderer : std::exchange(_hidden, {})) {
        if (renderer) renderer->SetEnabled(true);
    }
    camera.Render(IsStatic);
    for (Renderer* renderer : camera.GetWorld().GetScenes().FindComponents<Renderer>()) {
        // A renderer that something else disabled is not recorded, so the next Bake does not
        // switch it on.
        if (!renderer->IsEnabled() || !IsStatic(*renderer)) continue;
        renderer->SetEnabled(false);
        _hidden.emplace_back(renderer);
    }
}

} // namespace ovelin::board
