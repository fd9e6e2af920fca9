/*
 * Builds small scenes from JSON, steps the world and checks where the sprite spawners and a moving
 * curve anchor put things. Three tests read sprites back through SpritePositions, whose order
 * matters because the expectations go by index; the fourth follows an anchor frame by frame. The
 * world is stepped after objects are made or rebuilt and before positions are read. Style files
 * handed to the BoardWorld constructor let a test set a spawner's numbers itself.
 */
#include <gmock/gmock.h>

#include "board/board_world.h"
#include "board/curves/bezier_point_movement.h"
#include "board/near.h"
#include "board/sprites/bezier_predefined_sprite_spawner.h"
#include "board/sprites/bezier_sprite_spawner.h"
#include "engine/render/meshes/line_renderer.h"

namespace ovelin::test {
namespace {

using namespace board;

// Local positions are relative to the parent, so two sockets can be compared wherever they stand.
std::vector<Vec3> SpritePositions(SceneObject& object) {
    std::vector<Vec3> positions;
    for (const auto* sprite : object.GetComponentsInChildren<SpriteRenderer>())
        positions.push_back(sprite->GetTransform().LocalPosition());
    return positions;
}

TEST(Decorations, RepeatOnTheSameShapeAndDifferOnAnother) {
    BoardWorld world;
    SceneObject& first = world.MakeSocket();
    // One corner breaks the square, by 0.1, and that alone must move the second sprite by more
    // than the 0.05 tolerance used below.
    SceneObject& other = world.MakeSocket("[[-1, -1], [1, -1], [1, 1.1], [-1, 1]]");
    SceneObject& twin = world.MakeSocket();
    world.Step();
    const auto positions = SpritePositions(first);
    EXPECT_GT(positions.size(), 1u);
    EXPECT_EQ(SpritePositions(twin), positions);
    EXPECT_FALSE(Near(SpritePositions(other)[1], positions[1], 0.05f));

    first.RequireComponent<BezierSpriteSpawner>().Rebuild();
    world.Step();
    // Comparing whole vectors also catches sprites of the first build that outlive the Rebuild,
    // since they would add entries.
    EXPECT_EQ(SpritePositions(first), positions);
}

TEST(Decorations, RunClockwiseFromTheLeftAtTheirSpacing) {
    const struct {
        // A piece of JSON without braces; the loop splices it in after the style's Spawns entry.
        std::string settings;
        std::size_t count;
        // With no shift the first sprite sits at the left, x = -1. An Offset of 0.5 pushes it out
        // to -1.5, and the negative PositionsShift takes it back, against the clock, to the
        // bottom.
        Vec3 first;
    } cases[] = {
        {R"("TotalDistance": 0, "Offset": 0.5)", 1, {-1.5, 0, 0}},
        {R"("TotalDistance": 0, "PositionsShift": -20)", 1, {0, -1, 0}},
        {R"("DistanceMin": 2, "DistanceMax": 2)", 4, {-1, 0, 0}},
    };
    for (const auto& [settings, count, first] : cases) {
        BoardWorld world(TestWorld::Files{
            {"SocketSpecks.style", R"({"Spawns": ["SocketSpeck"], )" + settings + "}"}});
        SceneObject& socket = world.MakeSocket();
        world.Step();
        // This has to abort on a mismatch, because the next check reads element 0.
        ASSERT_EQ(SpritePositions(socket).size(), count) << settings;
        EXPECT_TRUE(Near(SpritePositions(socket)[0], first, 0.2f)) << settings;
    }
}

TEST(PaintSpawner, MeasuresFromTheBottomInBothDirectionsAndRoundTheShape) {
    BoardWorld world(TestWorld::Files{
        {"Test.style", R"({"Sprites": ["PaintDrop0"], "NormalOffset": 0.25, "Alpha": 0.5,
        "DistanceMultiplier": 2, "Spawns": [{"ShapeOffset": 0, "NormalOffset": 0.25}, {"ShapeOffset": 1},
                                            {"ShapeOffset": 5}, {"ShapeOffset": -5}]})"}});
    SceneObject& object = world.Make(R"({"components": {
        "BezierCurve": {"Close": true, "Points": ["A", "B", "C", "D", "E"]},
        "BezierPredefinedSpriteSpawner": {"Style": "Test", "Curve": ".", "Color": "#FF0000"}},
        "children": [{"name": "A", "position": [0, -1], "components": {"BezierPoint": {}}},
                     {"name": "B", "position": [1, -1], "components": {"BezierPoint": {}}},
                     {"name": "C", "position": [1, 1], "components": {"BezierPoint": {}}},
                     {"name": "D", "position": [-1, 1], "components": {"BezierPoint": {}}},
                     {"name": "E", "position": [-1, -1], "components": {"BezierPoint": {}}}]})");
    world.Step();

    // The walk starts at A, (0, -1), and the closed square is 8 long. ShapeOffset 1 times the
    // multiplier 2 is 2 units: one to B, one up to (1, 0), then 0.25 outwards. 5 gives 10, a full
    // round plus 2, so the same spot; -5 gives -10, which is 6 forwards, at (-1, 0). The first
    // drop adds its own NormalOffset to the style's, and 0.25 + 0.25 puts it at y = -1.5.
    const Vec3 expected[] = {{0, -1.5, 0}, {1.25, 0, 0}, {1.25, 0, 0}, {-1.25, 0, 0}};
    const auto positions = SpritePositions(object);
    ASSERT_EQ(positions.size(), std::size(expected));
    for (std::size_t i = 0; i < positions.size(); ++i)
        EXPECT_TRUE(Near(positions[i], expected[i], 0.02f));

    auto& spawner = object.RequireComponent<BezierPredefinedSpriteSpawner>();
    // The red comes from the component's Color, the alpha from the style.
    EXPECT_EQ(spawner.Renderers()[0]->Color, (Color{1, 0, 0, 0.5}));
    // Sprites holds one name, so index 1 is already past the end.
    EXPECT_THROW(spawner.SwapSprite(1), std::out_of_range);
}

TEST(WanderingAnchor, KeepsToItsBoxAndSpeedAndTakesTheLineAlong) {
    BoardWorld world;
    SceneObject& object =
        world.Make(R"({"components": {"LineRenderer": {}, "BezierCurve": {"Points": ["A", "B"]}},
        "children": [{"name": "A", "components": {"BezierPoint": {}}},
                     {"name": "B", "position": [5, 0], "components": {"BezierPoint": {}, "BezierPointMovement":
                         {"XRange": 1, "YRange": 0.5, "RefreshTime": 1, "Speed": 0.6, "SmoothTime": 0.2}}}]})");
    const Transform& anchor = object.Find("B")->GetTransform();

    float travelled = 0;
    for (int frame = 0; frame < 600; ++frame) {
        const Vec3 before = anchor.Position();
        world.Step();
        const float step = glm::distance(before, anchor.Position());
        // A speed of 0.6 at sixty steps a second is 0.01 a step; the rest is room for rounding.
        ASSERT_LE(step, 0.0101f);
        // The box is the two ranges laid around the starting place (5, 0): 1 each way in x, 0.5 in
        // y.
        ASSERT_TRUE((Rect{{4, -0.5}, {6, 0.5}}.Contains(anchor.Position())));
        travelled += step;
    }
    // An anchor that stands still would pass both limits above.
    EXPECT_GT(travelled, 2);
    const auto& points = object.RequireComponent<LineRenderer>().Points;
    ASSERT_EQ(points.size(), 14u);
    // B is the last point of the curve, so the end of the line has to follow it.
    EXPECT_TRUE(Near(points.back(), anchor.Position()));
}

} // namespace
} // namespace ovelin::test
