/*
 * Turns sampled outline points into a strip of ribs, each running along its point's normal from an
 * inner to an outer vertex. `Rebuild` places the ribs, pulls together those that cross in tight
 * bends, then makes the triangles and hands the finished mesh to the object's filter.
 */
#include "board/shapes/bezier_line_renderer.h"

#include "board/shapes/bezier_renderer_style.h"
#include "board/shapes/mesh_generator.h"
#include "engine/render/meshes/mesh_renderer.h"
#include "engine/scene/scene_object.h"
#include "foundation/helpers/line_segments_intersection.h"

namespace ovelin::board {
namespace {

/// How many ribs on each side are tested for a crossing.
constexpr int FoldWindow = 19;

// Needs at least two ribs, which `Rebuild` ensures by adding one to any shape that has points.
float Along(std::size_t i, std::size_t ribCount) {
    return static_cast<float>(i) / static_cast<float>(ribCount - 1);
}

} // namespace

void BezierLineRenderer::Initialize() {
    Object().GetOrAddComponent<MeshFilter>();
    Object().GetOrAddComponent<MeshRenderer>();
}

void BezierLineRenderer::Rebuild(const BezierRendererStyle& style,
                                 std::span<const InterpolatedBezierPoint> shape) {
    // One more rib than points, because the last repeats the first point to close the strip. Four
    // points give 5 ribs and 10 vertices, and the two ribs at the seam can carry u = 1 and u = 0.
    const std::size_t ribCount = shape.empty() ? 0 : shape.size() + 1;
    const auto mesh = std::make_shared<Mesh>();
    mesh->Vertices.resize(2 * ribCount);
    mesh->Uvs.resize(2 * ribCount);
    // Both spans look into the mesh's own vertices, so writing to them fills the mesh. The vector
    // must not be resized while they are in use.
    const std::span inner = std::span(mesh->Vertices).first(ribCount);
    const std::span outer = std::span(mesh->Vertices).last(ribCount);

    for (std::size_t i = 0; i < ribCount; ++i) {
        const auto& [point, normal] = shape[i % shape.size()];
        const float width = GetWidth(style, i, ribCount);
        // Centres the rib on the border offset. With offset 0.1 and width 0.4, it runs from -0.1
        // to 0.3 along the normal.
        inner[i] = point + normal * (style.BorderOffset - width / 2);
        outer[i] = inner[i] + normal * width;
        const float u = 1 - Along(i, ribCount);
        mesh->Uvs[i] = {u, 1};
        mesh->Uvs[ribCount + i] = {u, 0};
    }
    FixNormalsIntersection(inner, outer);
    mesh->Triangles = MeshGenerator::GenerateStrip(static_cast<int>(ribCount));

    Initialize();
    Object().RequireComponent<MeshRenderer>().SharedMaterial = style.BorderMaterial;
    Object().RequireComponent<MeshFilter>().SharedMesh = mesh;
}

float BezierLineRenderer::GetWidth(const BezierRendererStyle& style, std::size_t i,
                                   std::size_t ribCount) {
    return style.WidthProfile.Evaluate(Along(i, ribCount)) * style.WidthMultiplier;
}

void BezierLineRenderer::FixNormalsIntersection(std::span<Vec3> inner,
                                                std::span<const Vec3> outer) {
    const auto gather = [&](int rib, int other) {
        Vec2 crossing;
        // Only the inner end moves, and the crossing point itself is not used. Later tests see the
        // moved end, so a gathered point can pass from rib to rib.
        if (foundation::LineSegmentsIntersection::TryIntersect(inner[rib], outer[rib], inner[other],
                                                               outer[other], crossing))
            inner[rib] = inner[other];
    };

    // Each pass looks one rib beyond the seam, and no further.
    const int count = static_cast<int>(inner.size());
    // The remainder wraps the index `count` to rib 0. With 61 ribs, rib 58 is tested against 59,
    // 60 and 0.
    for (int rib = 0; rib < count; ++rib) {
        for (int other = rib + 1; other <= std::min(rib + FoldWindow, count); ++other)
            gather(rib, other % count);
    }
    for (int rib = count - 1; rib >= 0; --rib) {
        for (int other = rib - 1; other >= rib - FoldWindow; --other) {
            // Rib 0 is replaced by the last rib, which stands on the same outline point. Rib 5 of
            // 61 is tested against 4, 3, 2, 1 and 60, and then the loop stops.
            gather(rib, other > 0 ? other : count - 1);
            if (other <= 0) break;
        }
    }
}

} // namespace ovelin::board
