/*
 * Checks how socket outlines become meshes, from the plain geometry functions up to the renderer
 * that builds fill and border for a socket. The geometry tests use small outlines whose areas,
 * indices and positions can be worked out by hand. The renderer tests create a socket from JSON
 * and look at the meshes on its child objects, telling a rebuild by a changed mesh pointer.
 */
#include <gmock/gmock.h>

#include "board/board_world.h"
#include "board/near.h"
#include "board/shapes/bezier_line_renderer.h"
#include "board/shapes/bezier_renderer.h"
#include "board/shapes/bezier_renderer_style.h"
#include "board/shapes/mesh_generator.h"
#include "board/shapes/triangulator.h"
#include "board/sockets/bezier_socket.h"
#include "board/sockets/socket_view.h"
#include "engine/render/meshes/mesh_renderer.h"

namespace ovelin::test {
namespace {

using namespace board;
using testing::ElementsAre;

std::shared_ptr<Mesh> MeshOf(SceneObject& socket, std::string_view part) {
    return socket.Find(part)->RequireComponent<MeshFilter>().SharedMesh;
}

TEST(Triangulator, CoversAConcaveOutlineWithClockwiseTriangles) {
    std::vector<Vec3> outline{{0, 0, 0}, {3, 0, 0}, {3, 2, 0}, {2, 2, 0},
                              {2, 1, 0}, {1, 1, 0}, {1, 2, 0}, {0, 2, 0}};
    // The outline is reversed for the second turn, and both windings must give clockwise
    // triangles, whose area is negative. Eight corners make 6 triangles, or 18 indices, and cover
    // 3 × 2 less the 1 × 1 notch = 5.
    for (int turn = 0; turn < 2; ++turn, std::ranges::reverse(outline)) {
        const std::vector<int> indices = Triangulator(outline).Triangulate();
        ASSERT_EQ(indices.size(), 18u);
        float covered = 0;
        for (std::size_t i = 0; i < indices.size(); i += 3) {
            const Vec3 corners[] = {outline[indices[i]], outline[indices[i + 1]],
                                    outline[indices[i + 2]]};
            EXPECT_LT(Triangulator(corners).Area(), 0);
            covered -= Triangulator(corners).Area();
        }
        EXPECT_FLOAT_EQ(covered, 5);
    }
}

TEST(Triangulator, FindsNothingWithoutAnArea) {
    const std::vector<Vec3> cases[] = {
        {}, {{0, 0, 0}, {1, 1, 0}}, {{0, 0, 0}, {1, 1, 0}, {2, 2, 0}}};
    for (const auto& outline : cases) EXPECT_TRUE(Triangulator(outline).Triangulate().empty());
}

TEST(BezierRenderer, BuildsFillAndBorderFromTheBottomOfTheShape) {
    BoardWorld world;
    SceneObject& socket = world.MakeSocket("[[1, 1], [-1, 1], [-1, -1], [1, -1]]");

    const auto fill = MeshOf(socket, BezierRenderer::FillRendererName);
    EXPECT_EQ(fill->Vertices.size(), 60u);
    EXPECT_EQ(fill->Triangles.size(), 58u * 3);
    // The corners start at the upper right, yet the fill begins at the middle of the bottom.
    EXPECT_TRUE(Near(fill->Vertices.front(), {0, -1, 0}, 0.2f));
    EXPECT_EQ(socket.RequireComponent<BezierSocket>().View().AnchorPoints, fill->Vertices);

    const auto border = MeshOf(socket, BezierRenderer::BorderRendererName);
    // Two rows of 61 points, the inner one first. Each row repeats its first point at the end, so
    // that the texture can run from one edge to the other. The 60 quads between them make 120
    // triangles.
    ASSERT_EQ(border->Vertices.size(), 122u);
    EXPECT_EQ(border->Triangles.size(), 120u * 3);
    EXPECT_TRUE(Near(border->Vertices[0], border->Vertices[60]));
    EXPECT_LT(glm::length(border->Vertices[0]), glm::length(border->Vertices[61]));
    EXPECT_EQ(border->Uvs[0], Vec2(1, 1));
    EXPECT_EQ(border->Uvs[121], Vec2(0, 0));
}

TEST(BezierRenderer, RebuildsOnlyAfterAChange) {
    BoardWorld world;
    SceneObject& socket = world.MakeSocket();
    auto& renderer = socket.RequireComponent<BezierRenderer>();
    const auto rebuildsAfter = [&](const std::function<void()>& change) {
        // Holding the old mesh keeps its address from being reused, so a different pointer really
        // means a new mesh.
        const auto before = MeshOf(socket, BezierRenderer::FillRendererName);
        change();
        world.Step(2);
        return MeshOf(socket, BezierRenderer::FillRendererName) != before;
    };

    EXPECT_FALSE(rebuildsAfter([] {}));
    EXPECT_TRUE(rebuildsAfter([&] { renderer.SelectedStyleIndex = 1; }));
    EXPECT_TRUE(rebuildsAfter([&] {
        socket.RequireComponent<BezierCurve>()[0].SetPosition({0, -2, 0});
    }));
    EXPECT_TRUE(rebuildsAfter([&] {
        renderer.SetEnabled(false);
        EXPECT_EQ(socket.Find(BezierRenderer::FillRendererName), nullptr);
        renderer.SetEnabled(true);
    }));

    // An index without a style keeps the old mesh but hides it.
    EXPECT_FALSE(rebuildsAfter([&] { renderer.SelectedStyleIndex = 99; }));
    EXPECT_FALSE(
        socket.Find(BezierRenderer::FillRendererName)->RequireComponent<Renderer>().IsEnabled());
}

TEST(BezierRenderer, CircleUvsAreDirections) {
    BoardWorld world(TestWorld::Files{
        {"SocketStyles.style",
         R"({"Styles": [{"FillMaterial": "SocketMaterial", "CircleUvs": true}]})"}});
    const auto fill = MeshOf(world.MakeSocket("[[-3, -1], [3, -1], [3, 1], [-3, 1]]"),
                             BezierRenderer::FillRendererName);
    for (const Vec2& uv : fill->Uvs) EXPECT_NEAR(glm::length(uv), 1, 1e-5);
}

TEST(BezierLineRenderer, GathersTheInnerEndsOfCrossingRibs) {
    const std::vector<Vec3> outer{{-2, 1, 0}, {0, 1, 0}, {1, 1, 0}, {3, 1, 0}};
    // The ribs from x = 0 to 0.8 and from 1 to 0.2 cross. Both inner ends are put at 0.2, and the
    // outer ribs stay as they are.
    std::vector<Vec3> inner{{-2, 0, 0}, {0.8, 0, 0}, {0.2, 0, 0}, {3, 0, 0}};
    BezierLineRenderer::FixNormalsIntersection(inner, outer);
    EXPECT_THAT(inner,
                ElementsAre(Vec3(-2, 0, 0), Vec3(0.2, 0, 0), Vec3(0.2, 0, 0), Vec3(3, 0, 0)));
}

TEST(MeshGenerator, UvsFollowThePositions) {
    Mesh mesh;
    mesh.Vertices = {{10, 10, 5}, {14, 12, 5}};
    EXPECT_THAT(MeshGenerator::GenerateUvs(mesh), ElementsAre(Vec2(10, 10), Vec2(14, 12)));
    // Here x is divided by 2, the width of 4 over the height of 2, while y is kept.
    EXPECT_THAT(MeshGenerator::GenerateUvsNormalized(mesh), ElementsAre(Vec2(5, 10), Vec2(7, 12)));
    EXPECT_THAT(MeshGenerator::GenerateUvsWithOffet(mesh, 1, -2, 2),
                ElementsAre(Vec2(0, 0), Vec2(30, 20)));
}

TEST(MeshGenerator, ADomeHasFiniteTangentsEvenWithADegenerateTriangle) {
    const std::vector<Vec3> outline{{0, 0, 0}, {0, 3, 0}, {3, 0, 0}, {0, 0, 0}};
    Mesh dome;
    dome.Vertices = MeshGenerator::MakeBumped(outline);
    dome.Triangles = MeshGenerator::GenerateBumpedPolygons(4);
    // Four outline points, four on an inner ring and the centre. The centre is the mean (0.75,
    // 0.75), and the ring lies 30 percent of the way to it: 3 - 0.3 · 2.25 = 2.325.
    ASSERT_EQ(dome.Vertices.size(), 9u);
    EXPECT_EQ(dome.Triangles.size(), 27u);
    EXPECT_TRUE(Near(dome.Vertices[5], {0.225, 2.325, -0.3}));
    EXPECT_TRUE(Near(dome.Vertices[8], {0.75, 0.75, -0.4}));

    // Points 0 and 3 coincide, so this triangle has no area, and dividing by it would spoil the
    // tangents of its corners.
    dome.Triangles.insert(dome.Triangles.end(), {0, 3, 1});
    dome.Uvs = MeshGenerator::GenerateUvs(dome);
    dome.Normals.assign(9, {0, 0, -1});
    MeshGenerator::Solve(dome);
    for (const Vec4& tangent : dome.Tangents) {
        EXPECT_TRUE(Near(tangent, {1, 0, 0}));
        // Near looks at x, y and z alone, so w needs its own check.
        EXPECT_EQ(tangent.w, -1);
    }
}

TEST(MeshGenerator, AFoldedStripJoinsItsHalves) {
    EXPECT_THAT(MeshGenerator::CalculateTriangles(4),
                ElementsAre(0, 1, 3, 1, 2, 3, 1, 2, 2, 2, 1, 2));
}

} // namespace
} // namespace ovelin::test
