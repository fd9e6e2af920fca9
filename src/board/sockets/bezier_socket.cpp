/*
 * Passes each rebuilt shape on to the child that acts as the socket. `OnRebuilded` may run before
 * `OnCreate`, so it finds or adds the view itself, and `OnCreate` asks for a rebuild only if none
 * has come yet.
 */
#include "board/sockets/bezier_socket.h"

#include <limits>

#include "board/shapes/bezier_renderer.h"
#include "board/sockets/socket_view.h"
#include "engine/core/error.h"
#include "engine/physics/polygon_collider.h"
#include "engine/render/meshes/mesh_renderer.h"
#include "engine/scene/world.h"

namespace ovelin::board {
namespace {

constexpr const char* ViewName = "Socket View";

} // namespace

void BezierSocket::OnRebuilded(std::span<const Vec3> vertices, MeshRenderer& fill) {
    if (!_view) _view = FindOrAddView();
    _view->AnchorPoints.assign(vertices.begin(), vertices.end());

    SceneObject& owner = _view->Object();
    owner.GetOrAddComponent<PolygonCollider>().Outline.assign(vertices.begin(), vertices.end());
    // The mesh is shared with the fill, not copied, so a change made within it shows in both.
    owner.GetOrAddComponent<MeshFilter>().SharedMesh =
        fill.Object().RequireComponent<MeshFilter>().SharedMesh;
    // A renderer that is already there keeps its state, so a rebuild does not switch off a
    // highlight.
    if (!owner.GetComponent<MeshRenderer>()) owner.AddComponent<MeshRenderer>().SetEnabled(false);
}

void BezierSocket::Validate() const {
    if (!Object().GetComponent<BezierRenderer>())
        throw DataError("the object has no BezierRenderer");
}

void BezierSocket::OnCreate() {
    if (!_view) Object().RequireComponent<BezierRenderer>().Rebuild(false);
}

// The child is known by its name alone. A view that it already has is returned as it is, with its
// `ViewSocketId`.
SocketView& BezierSocket::FindOrAddView() {
    SceneObject* owner = Object().Find(ViewName);
    if (!owner) owner = &GetWorld().GetScenes().CreateObject(ViewName, &Object());
    if (auto* view = owner->GetComponent<SocketView>()) return *view;

    auto& view = owner->AddComponent<SocketView>();
    // Not the world's generator, which every decorated socket seeds.
    view.ViewSocketId = Random().Next(std::numeric_limits<int>::max());
    return view;
}

} // namespace ovelin::board
