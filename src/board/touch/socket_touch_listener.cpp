/*
 * Polls the pointer and passes presses and releases to a handler, together with the socket under
 * the pointer. The listener puts a view object under the match's root, whose `UpdateAction` does
 * the polling until `Dispose` destroys it. A blocker is asked before each call to the handler.
 */
#include "board/touch/socket_touch_listener.h"

#include "board/sockets/socket_view.h"
#include "engine/physics/collider.h"
#include "engine/physics/colliders.h"
#include "engine/platform/input/input.h"
#include "engine/render/camera.h"
#include "engine/scene/world.h"
#include "foundation/cameras/camera_handles.h"
#include "foundation/helpers/scene_object_creation.h"

namespace ovelin::board {
namespace {

constexpr float RayLength = 1000;

SocketView* SocketUnder(Vec2 pointer, const Camera& camera) {
    // The ray starts at the pointer's place in the world and runs along the camera's own forward
    // axis.
    const Ray ray{camera.ScreenToWorldPoint(pointer),
                  camera.GetTransform().Rotation() * Vec3(0, 0, 1)};
    const auto hit = camera.GetWorld().GetOrAdd<Colliders>().Raycast(ray, RayLength);
    return hit ? hit->Target->Object().GetComponent<SocketView>() : nullptr;
}

void Listen(const Camera& camera, ISocketTouchBlocker& blocker, ISocketTouchHandler& handler) {
    const Input& input = camera.GetWorld().Get<Input>();
    // If both happen in one frame, only the press is handled.
    if (input.PointerWentDown()) {
        SocketView* view = SocketUnder(input.PointerPosition(), camera);
        // A press beside the sockets is reported too, with no id and a null view, whereas a
        // release counts only over a socket.
        const auto socketId = view ? std::optional(view->SocketId) : std::nullopt;
        if (!blocker.IsTouchDownBlocked(socketId)) handler.HandleTouchDown(view);
    } else if (input.PointerWentUp()) {
        SocketView* view = SocketUnder(input.PointerPosition(), camera);
        if (view && !blocker.IsTouchUpBlocked(view->SocketId)) handler.HandleTouchUp(*view);
    }
}

} // namespace

SocketTouchListener::SocketTouchListener(SceneObject& matchRoot,
                                         std::shared_ptr<ISocketTouchHandler> handler,
                                         const foundation::IMatchCamera& matchCamera,
                                         std::shared_ptr<ISocketTouchBlocker> blocker)
    : _view(
          foundation::SceneObjectCreation::CreateEmptyObjectWithComponent<SocketTouchListenerView>(
              &matchRoot)) {
    _view->UpdateAction = [camera = matchCamera.Camera(), blocker = std::move(blocker),
                           handler = std::move(handler)] { Listen(*camera, *blocker, *handler); };
}

void SocketTouchListener::Dispose() {
    // The view may already have gone with the match's root.
    if (_view) _view->Object().DestroyNow();
}

} // namespace ovelin::board
