/*
 * Works out a mesh's submeshes, bounds and normals from its plain arrays, and builds a unit
 * square.
 */
#include "engine/render/meshes/mesh.h"

#include <algorithm>

namespace ovelin::engine {

Mesh Mesh::Quad() {
    return {.Vertices = {{-0.5f, -0.5f, 0}, {-0.5f, 0.5f, 0}, {0.5f, 0.5f, 0}, {0.5f, -0.5f, 0}},
            .Triangles = {0, 1, 2, 2, 3, 0},
            .Uvs = {{0, 0}, {0, 1}, {1, 1}, {1, 0}}};
}

// With 12 indices and `SubmeshStarts` {6}, submesh 0 is 0 to 6 and submesh 1 is 6 to 12. Starts
// past the end give an empty run, and an index past the last submesh throws. The span is valid
// only until `Triangles` changes.
std::span<const int> Mesh::Submesh(std::size_t index) const {
    std::size_t end = Triangles.size();
    if (index < SubmeshStarts.size()) end = std::min(SubmeshStarts[index], end);
    const std::size_t begin = index == 0 ? 0 : std::min(SubmeshStarts.at(index - 1), end);
    return std::span(Triangles).subspan(begin, end - begin);
}

Rect Mesh::Bounds() const {
    if (Vertices.empty()) return {Vec2(0), Vec2(0)};
    Rect bounds{Vertices.front(), Vertices.front()};
    for (const Vec3& vertex : Vertices) {
        bounds = {glm::min(bounds.Min, Vec2(vertex)), glm::max(bounds.Max, Vec2(vertex))};
    }
    return bounds;
}

void Mesh::RecalculateNormals() {
    Normals.assign(Vertices.size(), Vec3(0));
    for (std::size_t i = 0; i + 2 < Triangles.size(); i += 3) {
        const int a = Triangles[i];
        const int b = Triangles[i + 1];
        const int c = Triangles[i + 2];
        // Left unnormalised, so that larger triangles weigh more. `at` throws on a bad index
        // before `Normals` is accessed unchecked.
        const Vec3 face =
            glm::cross(Vertices.at(b) - Vertices.at(a), Vertices.at(c) - Vertices.at(a));
        for (const int corner : {a, b, c}) Normals[corner] += face;
    }
    for (Vec3& normal : Normals) {
        // Vertices without a triangle, or whose faces cancel out, face the camera.
        normal = glm::length(normal) > 0 ? glm::normalize(normal) : Vec3(0, 0, -1);
    }
}

} // namespace ovelin::engine
