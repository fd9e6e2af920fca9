/*
 * Softens the edge of a mesh with a band that fades to transparent across one pixel. `FindOutline`
 * finds the edges that belong to a single triangle, and `Append` puts a faded quad outside each of
 * them. The outline is kept until the mesh's vertices or triangles differ from the copies taken
 * with it.
 */
#include "engine/render/meshes/mesh_fringe.h"

#include <algorithm>
#include <array>
#include <map>
#include <utility>

#include "engine/core/plane.h"

namespace ovelin::engine {

// `vertices` must already begin with the mesh's own vertices in their order, because the outline's
// indices are used on it directly.
void MeshFringe::Append(const Mesh& mesh, const DrawList& list, std::vector<Vertex>& vertices,
                        std::vector<int>& indices) {
    if (mesh.Vertices != _vertices || mesh.Triangles != _triangles) FindOutline(mesh);

    const auto firstOuter = static_cast<int>(vertices.size());
    for (const auto& [from, to, next] : _outline) {
        const Vec2 outwards = list.PixelAcross(vertices[to].Position - vertices[from].Position);
        const auto outer = static_cast<int>(vertices.size());
        for (const int end : {from, to}) {
            Vertex faded = vertices[end];
            faded.Position += outwards;
            faded.Tint.A = 0;
            vertices.push_back(faded);
        }
        indices.insert(indices.end(), {from, outer, outer + 1, outer + 1, to, from});
        // The wedge at a corner, where a pixel would fall between two bands.
        if (next) indices.insert(indices.end(), {to, outer + 1, firstOuter + 2 * *next});
    }
}

void MeshFringe::FindOutline(const Mesh& mesh) {
    // By position, since a strip that closes on itself repeats its first vertices.
    using Ends = std::array<std::pair<float, float>, 2>;
    std::map<Ends, std::vector<Edge>> edgesByEnds;
    const auto point = [&mesh](int index) { return Vec2(mesh.Vertices.at(index)); };

    for (std::size_t i = 0; i + 2 < mesh.Triangles.size(); i += 3) {
        const int a = mesh.Triangles[i];
        int b = mesh.Triangles[i + 1];
        int c = mesh.Triangles[i + 2];
        const float turn = Cross(point(b) - point(a), point(c) - point(a));
        // All triangles are made to wind the same way, so that the outside lies on the same side
        // of every edge. Those without area are skipped.
        if (turn < 0) std::swap(b, c);
        else if (!(turn > 0)) continue;

        for (const Edge edge : {Edge{a, b}, Edge{b, c}, Edge{c, a}}) {
            const std::pair from(point(edge.From).x, point(edge.From).y);
            const std::pair to(point(edge.To).x, point(edge.To).y);
            // The ends are sorted, so an edge that two triangles run through in opposite
            // directions gets one key. In a quad of two triangles the diagonal is found twice and
            // four edges remain.
            edgesByEnds[{std::min(from, to), std::max(from, to)}].push_back(edge);
        }
    }

    _outline.clear();
    for (const auto& [ends, edges] : edgesByEnds) {
        if (edges.size() == 1) _outline.push_back(edges.front());
    }

    std::map<std::pair<float, float>, int> edgesByStart;
    for (int i = 0; const Edge& edge : _outline)
        edgesByStart[{point(edge.From).x, point(edge.From).y}] = i++;
    for (Edge& edge : _outline) {
        const auto next = edgesByStart.find({point(edge.To).x, point(edge.To).y});
        if (next != edgesByStart.end()) edge.Next = next->second;
    }
    // Copied last, so that a bad index, which throws above, does not leave an outline that passes
    // for current.
    _vertices = mesh.Vertices;
    _triangles = mesh.Triangles;
}

} // namespace ovelin::engine
