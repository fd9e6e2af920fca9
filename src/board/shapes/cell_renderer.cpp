/*
 * Builds a dome over a cell's closed outline, and afterwards moves only the outline's vertices in
 * place. `Build` has to come before `Refresh`, which reads both handles that it sets. The ring,
 * the top, the uvs and the normals stay as the last full build left them.
 */
#include "board/shapes/cell_renderer.h"

#include <algorithm>
#include <utility>

#include "board/shapes/mesh_generator.h"

namespace ovelin::board {
namespace {

Mesh MakeDome(const std::vector<Vec3>& outline) {
    Mesh dome{.Vertices = MeshGenerator::MakeBumped(outline),
              .Triangles = MeshGenerator::GenerateBumpedPolygons(static_cast<int>(outline.size()))};
    dome.Uvs = MeshGenerator::GenerateUvs(dome);
    // `Solve` reads the uvs and the normals, so both have to be there first.
    dome.RecalculateNormals();
    MeshGenerator::Solve(dome);
    for (const Vec3& vertex : dome.Vertices) {
        // With an outline at z 0, the ring lies at -0.3 and the top at -0.4, which gives the ring
        // 0.75.
        const float height = vertex.z / dome.Vertices.back().z;
        dome.Colors.push_back({height, height, height, 1});
    }
    return dome;
}

} // namespace

void CellRenderer::Build(const Handle<ISoftOutline>& cellGenerator, MeshFilter& meshFilter) {
    _cellGenerator = cellGenerator;
    _meshFilter = meshFilter;
    _isFirstPass = true;
}

void CellRenderer::Refresh() {
    std::vector<Vec3> outline = _cellGenerator->ToVerticles();
    // The outline of two merged cells comes open, which would leave a slice out of the dome.
    if (!outline.empty() && outline.back() != outline.front()) outline.push_back(outline.front());

    std::shared_ptr<Mesh>& mesh = _meshFilter->SharedMesh;
    const bool fits = mesh && mesh->Vertices.size() == 2 * outline.size() + 1;
    // The exchange stands first so that the flag is cleared even when the mesh does not fit.
    if (std::exchange(_isFirstPass, false) || !fits)
        mesh = std::make_shared<Mesh>(MakeDome(outline));
    else std::ranges::copy(outline, mesh->Vertices.begin());
}

} // namespace ovelin::board
