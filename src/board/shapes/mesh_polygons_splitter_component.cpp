/*
 * Cuts a mesh into single triangles over many frames, and later throws them outwards from the
 * object's position. `CutIntoPieces` waits for a mesh and collects the pieces under an inactive
 * container. `SplitMesh` activates that container, which shows the pieces and also tells the
 * cutting routine to stop. A blast that comes early therefore has only the pieces cut so far.
 */
#include "board/shapes/mesh_polygons_splitter_component.h"

#include <span>
#include <string>
#include <utility>

#include "engine/core/error.h"
#include "engine/physics/rigid_body.h"
#include "engine/physics/solid_colliders.h"
#include "engine/scene/world.h"
#include "foundation/helpers/random_helper.h"

namespace ovelin::board {
namespace {

constexpr float MeshPollSeconds = 0.1f;
constexpr float BlastStrength = 15.5f;
constexpr float BlastRadius = 10;
constexpr Vec2 PieceLifetimes{0.3f, 0.7f};
constexpr std::size_t PiecesPerFrame = 10;
constexpr float SettleSeconds = 0.4f;

template <class T>
std::vector<T> Pick(const std::vector<T>& values, std::span<const int> corners) {
    // An attribute that the mesh lacks stays empty in the piece too.
    if (values.empty()) return {};
    return {values.at(corners[0]), values.at(corners[1]), values.at(corners[2])};
}

// Reads only the first three corners, so the span may run on past them. The second triangle is the
// first one backwards, which makes the piece visible from both sides.
Mesh CutTriangle(const Mesh& mesh, std::span<const int> corners) {
    return {.Vertices = Pick(mesh.Vertices, corners),
            .Triangles = {0, 1, 2, 2, 1, 0},
            .Uvs = Pick(mesh.Uvs, corners),
            .Colors = Pick(mesh.Colors, corners),
            .Normals = Pick(mesh.Normals, corners),
            .Tangents = Pick(mesh.Tangents, corners)};
}

const Mesh* FindMesh(const SceneObject& object) {
    const auto* filter = object.GetComponent<MeshFilter>();
    return filter ? filter->SharedMesh.get() : nullptr;
}

void BlowAway(SceneObject& piece, Vec2 origin) {
    // The piece needs the mesh that `AddPiece` gave it. Its vertices keep their places in the
    // whole mesh, so the box has to be moved to the triangle's centre.
    const Rect bounds = FindMesh(piece)->Bounds();
    auto& box = piece.AddComponent<BoxCollider>();
    box.Offset = bounds.Center();
    box.Size = bounds.Size();
    piece.AddComponent<RigidBody>().AddExplosionForce(BlastStrength, origin, BlastRadius);
    piece.Destroy(SharedRandom().Range(PieceLifetimes.x, PieceLifetimes.y));
}

} // namespace

Routine MeshPolygonsSplitterComponent::SplitMesh() {
    // The container exists only once a mesh has been found, so it stands for both.
    if (!_container) throw InvalidOperationError("The splitter has no mesh to blow apart");
    _meshRenderer->SetEnabled(false);
    _container->SetActive(true);

    const Vec2 origin = GetTransform().Position();
    // A list of its own, since it is shuffled and has to last across the frames in which pieces
    // are destroyed.
    SceneObject::ObjectList pieces = _container->Children();
    foundation::RandomHelper::Shuffle(SharedRandom(), pieces);
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        if (!pieces[i]->IsDestroyed()) BlowAway(*pieces[i], origin);
        // Spreads the cost of the new bodies: 25 pieces go as 10, 10 and 5 over three frames.
        if ((i + 1) % PiecesPerFrame == 0) WAIT(NextFrame());
    }
    // Shorter than the longest lifetime, so the routine may end while a few pieces are still
    // flying.
    WAIT(Seconds(SettleSeconds));
}

Routine MeshPolygonsSplitterComponent::CutIntoPieces() {
    while (!FindMesh(Object())) WAIT(Seconds(MeshPollSeconds));
    // A copy, because the cutting goes on for many frames and the object's mesh may change
    // meanwhile.
    const Mesh mesh = *FindMesh(Object());
    _meshRenderer = Object().RequireComponent<MeshRenderer>();
    _container = GetWorld().GetScenes().CreateObject("TrianglesContainer", &Object());
    _container->SetActive(false);

    for (std::size_t submesh = 0; submesh < mesh.SubmeshCount(); ++submesh) {
        const std::span<const int> indices = mesh.Submesh(submesh);
        // Indices left over after the last full triangle are ignored: 7 of them give two pieces.
        // The numbers in the names start again at 0 with each submesh.
        for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
            // A piece that came after the blast would hang in the air for good.
            if (_container->IsActiveSelf()) co_return;
            AddPiece(CutTriangle(mesh, indices.subspan(i)), i / 3, submesh);
            WAIT(NextFrame());
        }
    }
}

void MeshPolygonsSplitterComponent::AddPiece(Mesh triangle, std::size_t number,
                                             std::size_t submesh) const {
    SceneObject& piece = GetWorld().GetScenes().CreateObject("Triangle " + std::to_string(number));
    piece.Layer = Object().Layer;
    // Placed like the whole object before it gets its parent, so that the triangle covers the spot
    // it was cut from.
    piece.GetTransform().SetPosition(GetTransform().Position());
    piece.GetTransform().SetRotation(GetTransform().Rotation());
    piece.SetParent(_container.Get(), Keep::WorldPlacement);

    auto& renderer = piece.AddComponent<MeshRenderer>();
    renderer.SharedMaterial = _meshRenderer->MaterialOf(submesh);
    renderer.SortingOrder = _meshRenderer->SortingOrder;
    piece.AddComponent<MeshFilter>().SharedMesh = std::make_shared<Mesh>(std::move(triangle));
}

} // namespace ovelin::board
