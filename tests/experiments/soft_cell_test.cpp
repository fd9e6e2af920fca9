/*
 * Grows soft cells on a workbench and measures their meshes after pushing, resizing, rebuilding
 * and merging them. Grow builds a cell and hands out its generator, through which the tests change
 * it, and MeshOf reads the resulting mesh. Frames have to be stepped between a change and its
 * measurement, five seconds of them after a resize.
 */
#include <algorithm>

#include <gtest/gtest.h>

#include "cellviews/soft/cell_component.h"
#include "cellviews/soft/cell_generator.h"
#include "engine/core/plane.h"
#include "engine/platform/input/keyboard.h"
#include "workbench.h"

namespace ovelin::test {
namespace {

using namespace cellviews;

class SoftCell : public testing::Test {
protected:
    CellGenerator& Grow(Vec2 position) {
        SceneObject& cell = bench.Put("SoftCell", position);
        cell.RequireComponent<CellComponent>().BuildUp();
        return cell.RequireComponent<CellGenerator>();
    }

    static const Mesh& MeshOf(const CellGenerator& cell) {
        return *cell.Object().RequireComponent<MeshFilter>().SharedMesh;
    }

    Workbench bench;
};

TEST_F(SoftCell, WobblesWhenTheKeysPushItAndKeepsItsShape) {
    const CellGenerator& cell = Grow({0, 0});
    const std::vector<Vec3> rest = cell.ToVerticles();
    constexpr int rightmost = 8;

    bench->GetOrAdd<Keyboard>().SetHeld('D', true);
    bench.StepSeconds(0.7f);
    EXPECT_GT(cell.GetTransform().Position().x, 0.3f);
    // Vertices are relative to the cell, so its movement does not show here: the leading side
    // itself is pressed in, to about 0.9.
    EXPECT_NEAR(MeshOf(cell).Vertices[rightmost].x, 0.9f, 0.02f);

    bench->Get<Keyboard>().SetHeld('D', false);
    for (int frame = 0; frame < 300; ++frame) {
        bench.Step();
        for (std::size_t i = 0; i < rest.size(); ++i) {
            const Vec3 point = MeshOf(cell).Vertices[i];
            // Lengths from 0.88 to 1.02 bound the wobble, and a cross product near zero means that
            // a point slides along its own ray from the centre without turning. Asserting stops at
            // the first bad point instead of reporting it for 300 frames.
            ASSERT_NEAR(glm::length(point), 0.95f, 0.07f);
            ASSERT_NEAR(Cross(point, rest[i]), 0, 0.01f);
        }
    }
    EXPECT_GT(MeshOf(cell).Vertices[rightmost].x, 0.95f);
    EXPECT_THAT(bench.ColorAt(Vec2(cell.GetTransform().Position()) + Vec2(0.7f, 0)),
                IsColor("#38A8E5", 30));
}

TEST_F(SoftCell, TakesOnNewRadiiAndCanBeBuiltAgain) {
    CellGenerator& cell = Grow({0, 0});
    cell.ChangeRadiuses(2, 1);
    bench.StepSeconds(5);
    // The outline settles at about 0.95 of its radii: 2 * 2 * 0.95 = 3.8 wide and 2 * 1 * 0.95 =
    // 1.9 high.
    EXPECT_NEAR(MeshOf(cell).Bounds().Size().x, 3.8f, 0.22f);
    EXPECT_NEAR(MeshOf(cell).Bounds().Size().y, 1.9f, 0.12f);

    cell.ChangeSpringDistance(3);
    bench.StepSeconds(5);
    EXPECT_NEAR(MeshOf(cell).Bounds().Size().y, 6.15f, 0.5f);

    SceneObject& object = cell.Object();
    object.RequireComponent<CellComponent>().AnchorCount = 3;
    object.RequireComponent<CellComponent>().BuildUp();
    bench.Step();
    // Six anchors, two for each one counted, show that the second build replaced the former
    // anchors instead of adding to them.
    EXPECT_EQ(object.GetComponentsInChildren<RigidbodyAnchor>().size(), 6U);
    EXPECT_EQ(object.RequireComponent<MeshFilter>().SharedMesh->Vertices.size(), 2U * 7 + 1);
}

TEST_F(SoftCell, RefreshesARendererThatWasBuiltBeforeIt) {
    SceneObject& object = bench.Put("SoftCell", {0, 0});
    const auto& component = object.RequireComponent<CellComponent>();
    // The parts are put together by hand, without BuildUp. The generator comes first because the
    // renderer is built from it.
    auto& cell = object.AddComponent<CellGenerator>();
    cell.Build(object, component.AnchorCount, component.RadiusX, component.RadiusY);
    object.AddComponent<board::CellRenderer>().Build(cell, object.RequireComponent<MeshFilter>());

    cell.ChangeRadiuses(2, 1);
    bench.StepSeconds(5);
    EXPECT_TRUE(component.IsCreated());
    EXPECT_NEAR(MeshOf(cell).Bounds().Size().x, 3.8f, 0.22f);
}

TEST_F(SoftCell, MergesWithAPartnerOnAnySideIntoOneClosedOutline) {
    // Two unit circles 1.2 apart share a lens of 2 * acos(0.6) - 0.6 * 1.6 = 0.89, so together
    // they cover 2 * 3.14 - 0.89 = 5.39. At a distance of 3 they do not touch, and the lead keeps
    // its own 3.14.
    const struct {
        Vec2 partner;
        float area;
    } cases[] = {
        {{1.2f, 0}, 5.39f},  {{-1.2f, 0}, 5.39f}, {{0, 1.2f}, 5.39f},
        {{0, -1.2f}, 5.39f}, {{3, 0}, 3.14f},
    };
    for (const auto& [partner, area] : cases) {
        CellGenerator& lead = Grow({0, 0});
        bench.Step();
        lead.Combine(Grow(partner));
        bench.Step();

        const std::vector<Vec3>& points = MeshOf(lead).Vertices;
        float enclosed = 0;
        // This is the shoelace sum over the first half of the vertices, positive for a clockwise
        // outline. It has no term from the last point back to the first, so the area is right only
        // if the outline ends where it began.
        for (std::size_t i = 1; i < points.size() / 2; ++i)
            enclosed += Cross(points[i], points[i - 1]) / 2;
        EXPECT_NEAR(enclosed, area, 0.06f) << partner.x << ", " << partner.y;
    }
}

} // namespace
} // namespace ovelin::test
