/*
 * Turns the mesh of an object's `MeshFilter` into triangles for a draw list. `Draw` rebuilds its
 * vertices from the mesh each time, so changes to the mesh show in the next picture. A mesh of
 * several submeshes goes out one material at a time; any other goes out in one piece, with the
 * fringe added where edges are smooth.
 */
#include "engine/render/meshes/mesh_renderer.h"

#include "engine/render/material.h"
#include "engine/scene/world.h"

namespace ovelin::engine {

void MeshFilter::Fields(FieldList& fields) {
    fields.Add("Quad", _isQuad);
}

void MeshFilter::OnCreate() {
    if (_isQuad && !SharedMesh) SharedMesh = std::make_shared<Mesh>(Mesh::Quad());
}

const std::shared_ptr<Material>& MeshRenderer::MaterialOf(std::size_t submesh) const {
    // Submesh 0 has `SharedMaterial` and the list starts at submesh 1, so submesh 2 takes
    // `FurtherMaterials[1]`.
    const bool hasItsOwn = submesh > 0 && submesh <= FurtherMaterials.size();
    return hasItsOwn ? FurtherMaterials[submesh - 1] : SharedMaterial;
}

void MeshRenderer::Draw(DrawList& list) {
    const auto* filter = Object().GetComponent<MeshFilter>();
    if (!filter || !filter->SharedMesh || list.PixelsPerUnit() == 0) return;
    const Mesh& mesh = *filter->SharedMesh;

    _vertices.clear();
    // Uvs and colours may be shorter than the vertices; the rest get 0 and white.
    for (std::size_t i = 0; i < mesh.Vertices.size(); ++i) {
        _vertices.push_back({mesh.Vertices[i], i < mesh.Uvs.size() ? mesh.Uvs[i] : Vec2(0),
                             i < mesh.Colors.size() ? mesh.Colors[i] : Color::White()});
    }
    if (mesh.SubmeshCount() > 1) {
        for (std::size_t submesh = 0; submesh < mesh.SubmeshCount(); ++submesh) {
            list.SetMaterial(MaterialOf(submesh).get());
            list.AddTriangles(nullptr, _vertices, mesh.Submesh(submesh));
        }
        return;
    }
    // A copy, since the fringe appends indices that must not end up in the shared mesh.
    _indices = mesh.Triangles;

    const bool isOpaque = SharedMaterial && SharedMaterial->Blend == BlendMode::Opaque;
    if (SmoothEdges && !isOpaque) _fringe.Append(mesh, list, _vertices, _indices);
    list.AddTriangles(nullptr, _vertices, _indices);
}

void MeshRenderer::Fields(FieldList& fields) {
    Renderer::Fields(fields);
    fields.Add("SmoothEdges", SmoothEdges).Add("FurtherMaterials", FurtherMaterials);
}

MeshRenderer& CreateQuad(World& world, std::string name, SceneObject* parent) {
    SceneObject& object = world.GetScenes().CreateObject(std::move(name), parent);
    object.AddComponent<MeshFilter>().SharedMesh = std::make_shared<Mesh>(Mesh::Quad());
    return object.AddComponent<MeshRenderer>();
}

} // namespace ovelin::engine
