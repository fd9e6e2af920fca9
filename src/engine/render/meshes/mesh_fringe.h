#pragma once

#include <optional>
#include <vector>

#include "engine/render/draw_list.h"
#include "engine/render/meshes/mesh.h"

namespace ovelin::engine {

/// A thin band around a mesh in which it fades to nothing. It smooths the outline for far less
/// than multisampling costs without a graphics card.
class MeshFringe {
public:
    /// Appends the band, one pixel of `list` wide, to the mesh's own vertices and indices.
    void Append(const Mesh& mesh, const DrawList& list, std::vector<Vertex>& vertices,
                std::vector<int>& indices);

private:
    /// A side of just one triangle, with that triangle on its left.
    struct Edge {
        int From;
        int To;
        /// The place in the outline of the edge that goes on from here, if one does.
        std::optional<int> Next = std::nullopt;
    };

    void FindOutline(const Mesh& mesh);

    std::vector<Edge> _outline;
    /// What the outline was found for.
    std::vector<Vec3> _vertices;
    std::vector<int> _triangles;
};

} // namespace ovelin::engine
