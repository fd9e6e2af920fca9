#pragma once

#include <cstddef>

#include "engine/render/meshes/mesh_renderer.h"

namespace ovelin::board {

/// Shatters the mesh of its object. From its start on it cuts one hidden piece a frame, a triangle
/// each, so that they are ready when they are wanted.
class MeshPolygonsSplitterComponent final : public Component {
public:
    /// Hides the mesh, and blows apart the pieces that have been cut. Each is gone within 0.7 s.
    /// Throws `InvalidOperationError` before there is a mesh to cut.
    Routine SplitMesh();

protected:
    void OnStart() override { StartCoroutine(CutIntoPieces()); }

private:
    Routine CutIntoPieces();
    void AddPiece(Mesh triangle, std::size_t number, std::size_t submesh) const;

    Handle<MeshRenderer> _meshRenderer;
    Handle<SceneObject> _container;
};

} // namespace ovelin::board
