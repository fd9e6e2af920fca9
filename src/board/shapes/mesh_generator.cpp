/*
 * Works out vertices, uvs, tangents and triangle indices as plain functions without shared state.
 * The dome functions depend on one vertex order: `MakeBumped` lays down the outline, the ring and
 * the top, and `GenerateBumpedPolygons` counts on exactly that. `Solve` comes last for a mesh,
 * since it reads what the others fill in.
 */
#include "board/shapes/mesh_generator.h"

#include <numeric>

#include "board/curves/bezier_math.h"
#include "foundation/helpers/vector_helpers.h"

namespace ovelin::board::MeshGenerator {
namespace {

// The ring is drawn towards this depth but goes only `RingPull` of the way, so from z 0 it ends at
// -0.3, just short of the top.
constexpr float PullDepth = -1;
constexpr float TopDepth = -0.4f;
constexpr float RingPull = 0.3f;

template <class Vector>
Vector Average(std::span<const Vector> vectors) {
    // Keeps an empty span from dividing zero by zero.
    if (vectors.empty()) return Vector(0);
    return std::accumulate(vectors.begin(), vectors.end(), Vector(0)) /
           static_cast<float>(vectors.size());
}

} // namespace

std::vector<Vec2> GenerateUvs(const Mesh& mesh) {
    return {mesh.Vertices.begin(), mesh.Vertices.end()};
}

std::vector<Vec2> GenerateUvsNormalized(const Mesh& mesh) {
    const Vec2 half = mesh.Bounds().Size() / 2.0f;
    std::vector<Vec2> uvs = GenerateUvs(mesh);
    // Nothing is centred here: x from 0 to 4 has a half size of 2 and gives 0 to 2, and only a
    // mesh centred on its origin gives -1 to 1.
    for (Vec2& uv : uvs) uv = {half.x > 0 ? uv.x / half.x : 0, half.y > 0 ? uv.y / half.y : 0};
    return uvs;
}

std::vector<Vec2> GenerateUvsWithOffet(const Mesh& mesh, float x, float y, float modifier) {
    std::vector<Vec2> uvs = GenerateUvs(mesh);
    for (Vec2& uv : uvs) uv = (uv + Vec2(x, y)) * modifier;
    if (!uvs.empty()) uvs.front() = Vec2(0);
    return uvs;
}

void Solve(Mesh& mesh) {
    std::vector<Vec3> alongU(mesh.Vertices.size(), Vec3(0));
    std::vector<Vec3> alongV = alongU;
    for (std::size_t first = 0; first + 2 < mesh.Triangles.size(); first += 3) {
        const int a = mesh.Triangles[first];
        const int b = mesh.Triangles[first + 1];
        const int c = mesh.Triangles[first + 2];
        const Vec3 edge1 = mesh.Vertices.at(b) - mesh.Vertices.at(a);
        const Vec3 edge2 = mesh.Vertices.at(c) - mesh.Vertices.at(a);
        const Vec2 step1 = mesh.Uvs.at(b) - mesh.Uvs.at(a);
        const Vec2 step2 = mesh.Uvs.at(c) - mesh.Uvs.at(a);
        // Twice the signed area of the triangle in uv space. It is negative where the texture is
        // mirrored.
        const float area = step1.x * step2.y - step2.x * step1.y;
        if (area == 0) continue;

        for (const int corner : {a, b, c}) {
            // Solves the two edges for the direction in which u grows. Edges (2, 0, 0) and (0, 2,
            // 0) with uv steps (1, 0) and (0, 1) give (2, 0, 0).
            alongU[corner] += (step2.y * edge1 - step1.y * edge2) / area;
            alongV[corner] += (step1.x * edge2 - step2.x * edge1) / area;
        }
    }

    mesh.Tangents.clear();
    for (std::size_t i = 0; i < mesh.Vertices.size(); ++i) {
        const Vec3 normal = DirectionOf(mesh.Normals.at(i));
        // Taking away the part along the normal leaves a tangent that lies in the surface, also
        // where triangles with different slopes share the vertex.
        const Vec3 tangent = DirectionOf(alongU[i] - normal * glm::dot(normal, alongU[i]));
        const bool isMirrored = glm::dot(glm::cross(normal, tangent), alongV[i]) < 0;
        mesh.Tangents.emplace_back(tangent, isMirrored ? -1 : 1);
    }
}

Vec3 CalculateCenteroid3D(std::span<const Vec3> vectors) {
    return Average(vectors);
}

Vec2 CalculateCenteroid2D(std::span<const Vec2> vectors) {
    return Average(vectors);
}

std::vector<Vec3> MakeBumped(std::span<const Vec3> outline) {
    // A closed outline counts its first point twice, so the centre leans slightly towards it.
    const Vec3 center = CalculateCenteroid3D(outline);
    std::vector<Vec3> vertices(outline.begin(), outline.end());
    for (const Vec3& point : outline)
        vertices.push_back(Lerp(point, foundation::ChangeZ(center, PullDepth), RingPull));
    vertices.push_back(foundation::ChangeZ(center, TopDepth));
    return vertices;
}

std::vector<int> GenerateBumpedPolygons(int density) {
    std::vector<int> triangles = GenerateStrip(density);
    // A fan from the ring to the top. A density of 5 has its top at index 10, and the first
    // triangle is 5, 6, 10.
    for (int j = 0; j < density - 1; ++j)
        triangles.insert(triangles.end(), {density + j, density + j + 1, 2 * density});
    return triangles;
}

std::vector<int> GenerateStrip(int density) {
    std::vector<int> triangles;
    // One step less than the density, because the strip does not close itself; the repeated last
    // point does that. A density of 3 starts with 3, 0, 1 and 3, 1, 4.
    for (int j = 0; j < density - 1; ++j)
        triangles.insert(triangles.end(),
                         {density + j, j, j + 1, density + j, j + 1, density + j + 1});
    return triangles;
}

std::vector<int> CalculateTriangles(int count) {
    std::vector<int> triangles;
    for (int i = 0; i < count / 2; ++i) {
        // For a count of 6, vertex 0 faces 5 and the first pass gives 0, 1, 5 and 1, 4, 5.
        const int opposite = count - 1 - i;
        triangles.insert(triangles.end(), {i, i + 1, opposite, i + 1, opposite - 1, opposite});
    }
    return triangles;
}

} // namespace ovelin::board::MeshGenerator
