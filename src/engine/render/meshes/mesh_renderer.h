#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/render/draw_list.h"
#include "engine/render/meshes/mesh.h"
#include "engine/render/meshes/mesh_fringe.h"
#include "engine/render/renderer.h"

namespace ovelin::engine {

/// Holds the mesh that the `MeshRenderer` of its object draws.
class MeshFilter final : public Component {
public:
    std::shared_ptr<Mesh> SharedMesh;

    void Fields(FieldList& fields) override;

protected:
    void OnCreate() override;

private:
    /// "Quad": true in a file gives it `Mesh::Quad`.
    bool _isQuad = false;
};

/// Draws the mesh of its object's `MeshFilter`.
class MeshRenderer final : public Renderer {
public:
    /// Fades the mesh's outline out over one pixel. An opaque material, or a mesh of several
    /// submeshes, has hard edges regardless.
    bool SmoothEdges = true;
    /// Those of the second and further submeshes. One that has none gets `SharedMaterial`.
    std::vector<std::shared_ptr<Material>> FurtherMaterials;

    const std::shared_ptr<Material>& MaterialOf(std::size_t submesh) const;

    void Draw(DrawList& list) override;
    void Fields(FieldList& fields) override;

private:
    MeshFringe _fringe;
    std::vector<Vertex> _vertices;
    std::vector<int> _indices;
};

/// Makes an object that shows `Mesh::Quad`.
MeshRenderer& CreateQuad(World& world, std::string name, SceneObject* parent = nullptr);

} // namespace ovelin::engine
