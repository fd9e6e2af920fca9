/*
 * Plays the visual effects of the board on a workbench and checks them by the colours on screen,
 * the state of the scene objects and the frames a routine takes. Each test builds its own bench
 * and compares what it sees before and after a change, so the order of looks and changes matters:
 * the backdrop's colour, for instance, has to be taken before a drop lies on it.
 */
#include <gtest/gtest.h>

#include "board/camera/metaball_cameras.h"
#include "board/shapes/mesh_polygons_splitter_component.h"
#include "cellviews/bonuses/bonus_cell_views.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/material.h"
#include "workbench.h"

namespace ovelin::test {
namespace {

using namespace board;
using namespace cellviews;

std::shared_ptr<Material> Plain(Color color) {
    auto material = std::make_shared<Material>();
    material->SetMainColor(color);
    return material;
}

TEST(MeshSplitter, CutsEachSubmeshIntoPiecesThatFlyApartAndVanish) {
    Workbench bench;
    MeshRenderer& quad = CreateQuad(*bench, "Pane");
    // Four triangles around the centre: top, right, bottom and left, in this order. The second
    // submesh starts at index 6, so the top and right ones take the red material, the bottom and
    // left ones the green.
    quad.Object().RequireComponent<MeshFilter>().SharedMesh = std::make_shared<Mesh>(
        Mesh{.Vertices = {{0, 0, 0}, {-1, 1, 0}, {1, 1, 0}, {1, -1, 0}, {-1, -1, 0}},
             .Triangles = {0, 1, 2, 0, 2, 3, 0, 3, 4, 0, 4, 1},
             .SubmeshStarts = {6}});
    quad.SharedMaterial = Plain({1, 0, 0, 1});
    quad.FurtherMaterials = {Plain({0, 1, 0, 1})};
    auto& splitter = quad.Object().AddComponent<MeshPolygonsSplitterComponent>();
    bench.Step(5);
    EXPECT_THAT(bench.ColorAt({0.7f, 0}), IsColor("#FF0000"));
    EXPECT_THAT(bench.ColorAt({-0.7f, 0}), IsColor("#00FF00"));

    const SceneObject& container = *quad.Object().Find("TrianglesContainer");
    const SceneObject::ObjectList pieces = container.Children();
    ASSERT_EQ(pieces.size(), 4U);
    // The count restarts with the submesh: the fourth piece is the second triangle of the second
    // submesh, hence number 1 and the green material.
    EXPECT_EQ(pieces[3]->Name, "Triangle 1");
    EXPECT_EQ(pieces[3]->RequireComponent<MeshRenderer>().SharedMaterial, quad.MaterialOf(1));

    const RoutineHandle blast = bench.Start(splitter.SplitMesh());
    bench.StepSeconds(0.25f);
    EXPECT_FALSE(quad.IsEnabled());
    // Pieces 1 and 3 are the right and left triangles, so flying apart means opposite signs of x.
    EXPECT_GT(pieces[1]->RequireComponent<RigidBody>().Velocity().x, 0.1f);
    EXPECT_LT(pieces[3]->RequireComponent<RigidBody>().Velocity().x, -0.1f);

    bench.StepSeconds(0.5f);
    EXPECT_TRUE(blast.IsDone());
    EXPECT_TRUE(container.Children().empty());
}

TEST(Metaballs, FlowTogetherAcrossAGapThatNeitherCoversAlone) {
    Workbench bench;
    bench.Step(2);
    const auto isDrop = IsColor("#D060B0", 70);
    const Pixel backdrop = bench.ColorAt({0, 0});
    bench.Put("Metaball", {-0.85f, 0});
    EXPECT_THAT(bench.ColorAt({-0.85f, 0}), isDrop);
    // The middle lies 0.85 from this drop. The second drop comes equally far on the other side, so
    // what appears in the middle then is the work of both.
    EXPECT_EQ(bench.ColorAt({0, 0}), backdrop);

    bench.Put("Metaball", {0.85f, 0});
    EXPECT_THAT(bench.ColorAt({0, 0}), isDrop);

    bench.Cameras->GetComponentInChildren<MetaballCamera>()->SetEnabled(false);
    EXPECT_EQ(bench.ColorAt({0, 0}), backdrop);
}

TEST(Metaballs, CameraAlphaKeepsThePictureButMakesItTransparent) {
    Workbench bench;
    bench.Step(2);
    const Pixel backdrop = bench.ColorAt({0, 0});
    // Without a copy that clears its alpha, the world's picture would count as one great drop.
    SceneObject& metaballs = *bench.Cameras->Find("Metaballs");
    metaballs.RequireComponent<Camera>().Clear = ClearMode::SolidColor;
    // No drop is on this bench, so the change comes from the cleared picture of the camera alone.
    EXPECT_NE(bench.ColorAt({0, 0}), backdrop);
    metaballs.AddComponent<CameraAlpha>();
    EXPECT_EQ(bench.ColorAt({0, 0}), backdrop);
}

TEST(BonusViews, GrowIntoPlaceAndShrinkInABlast) {
    Workbench bench;
    for (const char* name : {"MoneyBonusCellView", "RandomReproductionBonusCellView"}) {
        // The blast destroys a bonus, and a handle can tell that afterwards. The amplifier below
        // outlives its blast at scale zero, so a plain reference will do there.
        const Handle bonus(bench.Put(name, {0, 0}).RequireComponent<BonusCellViewBase>());
        bonus->AppearAtField({2, 1, 0});
        bench.StepSeconds(0.5f);
        EXPECT_NEAR(bonus->GetTransform().LocalScale().x, 0.5f, 0.1f);
        bench.StepSeconds(0.6f);
        EXPECT_EQ(bonus->GetTransform().LocalScale(), Vec3(1));
        EXPECT_EQ(bonus->GetTransform().Position(), Vec3(2, 1, 0));

        EXPECT_NEAR(bench.Run(bonus->ExplodeByBomb(nullptr)), 7, 2);
        EXPECT_FALSE(bonus);
    }

    auto& amplifier = bench.Put("MoveAmplifierCellView", {0, 0}).RequireComponent<CellViewBase>();
    EXPECT_NEAR(bench.Run(amplifier.ExplodeByBomb(nullptr)), 61, 2);
    EXPECT_EQ(amplifier.GetTransform().LocalScale(), Vec3(0));
}

} // namespace
} // namespace ovelin::test
