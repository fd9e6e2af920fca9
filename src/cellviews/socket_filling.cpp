/*
 * Finds the socket that a component belongs to, and gives an object the mesh and renderer that
 * fill that socket's outline.
 */
#include "cellviews/socket_filling.h"

#include "board/shapes/mesh_generator.h"
#include "board/shapes/triangulator.h"
#include "engine/core/error.h"
#include "engine/scene/world.h"
#include "foundation/helpers/object_helpers.h"

namespace ovelin::cellviews {

board::SocketView& RequireSocketOf(const Component& component) {
    auto* socket = foundation::GetComponentAnywhere<board::SocketView>(component);
    if (!socket) throw InvalidOperationError(component.Object().Path() + " is in no socket");
    return *socket;
}

MeshRenderer& AddSocketFilling(SceneObject& object, const board::SocketView& socketView,
                               const std::string& materialName) {
    const auto mesh = std::make_shared<Mesh>();
    // The triangulator and the uv generator both work from the vertices, so these must be set
    // first.
    mesh->Vertices = socketView.TranslatedPoints();
    mesh->Triangles = board::Triangulator(mesh->Vertices).Triangulate();
    mesh->Uvs = board::MeshGenerator::GenerateUvs(*mesh);
    object.AddComponent<MeshFilter>().SharedMesh = mesh;

    auto& renderer = object.AddComponent<MeshRenderer>();
    // This is the shared material; a caller that alters it goes through `OwnMaterial`, as
    // `TeleportSocketComponent` does.
    renderer.SharedMaterial = object.GetWorld().GetAssets().Load<Material>(materialName);
    return renderer;
}

} // namespace ovelin::cellviews
