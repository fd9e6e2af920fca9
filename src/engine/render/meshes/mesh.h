#pragma once

#include <cstddef>
#include <span>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/math.h"

namespace ovelin::engine {

/// Triangles in an object's local space. The uvs, colours, normals and tangents are each empty
/// or have one entry for each vertex. A change shows in the next picture.
struct Mesh {
    std::vector<Vec3> Vertices;
    /// Three indices to a triangle. Both sides of it are drawn.
    std::vector<int> Triangles;
    std::vector<Vec2> Uvs;
    std::vector<Color> Colors;
    std::vector<Vec3> Normals;
    std::vector<Vec4> Tangents;
    /// The places in `Triangles`, rising, where the second and further submeshes begin.
    std::vector<std::size_t> SubmeshStarts;

    /// A square of side 1 around the origin that shows a whole texture.
    static Mesh Quad();

    /// A submesh is a run of triangles that has a material of its own.
    std::size_t SubmeshCount() const { return SubmeshStarts.size() + 1; }
    std::span<const int> Submesh(std::size_t index) const;

    /// Around the x and y of all vertices; empty at the origin when there are none.
    Rect Bounds() const;
    /// A triangle that winds clockwise in the picture faces the camera, along -z.
    void RecalculateNormals();
};

} // namespace ovelin::engine
