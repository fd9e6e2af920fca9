/*
 * Tests rigs as components of a world, mostly by drawing them and looking at single pixels. The
 * fixture builds a world from an SVG square and a small rig held in strings, with a camera that
 * looks at the origin. Seen captures the picture and returns the colour at a point given in world
 * units; each capture also advances the world by one frame. Other tests read bounds, transforms
 * and events directly, or expect an error when a component's JSON is wrong.
 */
#include <gtest/gtest.h>

#include "engine/platform/window.h"
#include "engine/render/camera.h"
#include "engine/render/graphics.h"
#include "engine/scene/scene_object.h"
#include "engine/skeleton/rig_graphic.h"
#include "engine/skeleton/rig_renderer.h"
#include "engine/skeleton/skeleton_components.h"
#include "engine/ui/ui_components.h"
#include "support/picture/picture.h"
#include "support/test_world.h"

namespace ovelin::test {
namespace {

// White, so that a tint or slot colour comes out unchanged. It makes a sprite one unit wide, which
// the tank's pictures scale to two.
constexpr const char* Square = R"(<svg xmlns="http://www.w3.org/2000/svg" width="100" height="100">
  <rect width="100" height="100" fill="#fff"/></svg>)";

/// A blue tank, two units wide, whose red water reaches up to the bone "level".
constexpr const char* Tank = R"({
  "bones": {
    "root": {},
    "level": {"parent": "root"},
    "surface": {"parent": "level", "rotation": 180},
    "float": {"parent": "root", "position": [1, 0]}
  },
  "pictures": {
    "wall": {"sprite": "Square", "scale": [2, 2], "tint": "#0000FF"},
    "water": {"sprite": "Square", "scale": [2, 2]}
  },
  "slots": {
    "wall": {"bone": "root", "show": "wall"},
    "water": {"bone": "root", "show": "water", "color": "#FF0000", "cut": {"bone": "surface"}}
  },
  "animations": {
    "bob": {"length": 1, "float.position": [[0, 0, 0], [1, 0, 2, "linear"]],
            "float.scale": [[0, 3]], "float.rotation": [[0, 90]]},
    "slosh": {"length": 1, "surface.rotation": [[0, 45]]}
  }
})";

// An orthographic size of 2 shows 4 units from bottom to top, on 200 pixels: 50 for each unit.
// Change it together with either of those.
constexpr float PixelsPerUnit = 50;

class RigComponents : public testing::Test {
protected:
    // The components must be registered before a test makes objects from JSON that names them.
    RigComponents() {
        AddDrawing(*world, {200, 200});
        RegisterUiComponents(world->GetComponentRegistry());
        RegisterSkeletonComponents(world->GetComponentRegistry());
        camera = world.Make(R"({"components": {"Camera": {"OrthographicSize": 2}}})")
                     .GetComponent<Camera>();
    }

    RigRenderer& MakeTank() {
        return world.Make(R"({"components": {"RigRenderer": {"Rig": "Tank"}}})")
            .RequireComponent<RigRenderer>();
    }

    Pixel Seen(float x, float y) const {
        // Adding 2 moves the origin from the middle of the view to its corner: (0.5, 0.1) becomes
        // (2.5, 2.1), which is pixel (125, 105).
        return PixelAt(Capture(*world), (Vec2(x, y) + 2.0f) * PixelsPerUnit);
    }

    TestWorld world{{{"Square.svg", Square}, {"Tank.rig", Tank}}};
    Handle<Camera> camera;
};

TEST_F(RigComponents, SlotsAreDrawnInOrderAndCutAlongTheirBone) {
    // The cut keeps the side that the bone's y axis points to. At rest "surface" is turned by 180
    // degrees, so the water stays below y = 0 and the wall shows above it.
    Rig& rig = MakeTank().GetRig();
    EXPECT_THAT(Seen(0.5f, 0.1f), IsColor("#0000FF"));
    EXPECT_THAT(Seen(-0.5f, -0.1f), IsColor("#FF0000"));
    EXPECT_THAT(Seen(0, -1.1f), IsColor("#000000"));

    // The key adds 45 degrees to the bone's 180. Its y axis then points down to the right, so the
    // two points swap colours.
    rig.Play(0, "slosh");
    EXPECT_THAT(Seen(0.5f, 0.1f), IsColor("#FF0000"));
    EXPECT_THAT(Seen(-0.5f, -0.1f), IsColor("#0000FF"));
}

TEST_F(RigComponents, ARigFadesAndHidesButGoesOnPlaying) {
    RigRenderer& tank = MakeTank();
    tank.GetRig().Tint.A = 0.5f;
    // Above the water only the blue wall is seen; at half strength over black, its 255 becomes
    // 128, or 80 in hexadecimal.
    EXPECT_THAT(Seen(0, 0.5f), IsColor("#000080"));

    tank.IsVisible = false;
    const PlaybackPtr bobbing = tank.GetRig().Play(0, "bob");
    EXPECT_THAT(Seen(0, 0.5f), IsColor("#000000"));
    // The one capture since Play has moved the track by one frame, although nothing was drawn.
    EXPECT_FLOAT_EQ(bobbing->TrackTime(), TestWorld::FrameTime);
}

TEST_F(RigComponents, BoundsAreInTheWorld) {
    RigRenderer& tank = MakeTank();
    tank.GetTransform().SetPosition({5, 0, 0});
    tank.GetTransform().SetLocalScale({2, 1, 1});
    // The tank reaches from -1 to 1 both ways. Doubled in x and moved by 5, that is 3 to 7, while
    // y stays as it was.
    EXPECT_EQ(tank.WorldBounds(), (Rect{{3, -1}, {7, 1}}));
}

TEST_F(RigComponents, DestroyingARigEndsWhatItPlays) {
    RigRenderer& tank = MakeTank();
    bool hasEnded = false;
    // A loop does not end by itself, so only the destruction can set the flag.
    tank.GetRig().Play(2, "bob", Loop::Yes)->Ended.AddListener([&] { hasEnded = true; });
    tank.Object().DestroyNow();
    EXPECT_TRUE(hasEnded);
}

TEST_F(RigComponents, AFollowerKeepsUpWithItsBoneWithinTheFrame) {
    SceneObject& tank = world.Make(R"({
      "position": [10, 0], "scale": 2,
      "components": {"RigRenderer": {"Rig": "Tank", "Animation": "bob"}},
      "children": [{"name": "Duck", "components": {
        "BoneFollower": {"Bone": "float", "FollowsScale": true, "FollowsRotation": true}}}]})");
    // Thirty steps make half a second, so the bone is at (1, 0) plus half of (0, 2), that is (1,
    // 1). Doubled and moved by 10 in x, this gives (12, 2).
    world.Step(30);

    const Transform& duck = tank.Find("Duck")->GetTransform();
    // The bone rises 4 world units a second, about 0.07 a frame, so a follower that lagged by one
    // frame would miss this tolerance.
    EXPECT_LT(glm::distance(duck.Position(), Vec3(12, 2, 0)), 1e-3f);
    // The duck's scale is 2 times 3 and it is turned by 90 degrees, so its x axis ends 6 units
    // above it.
    EXPECT_LT(glm::distance(duck.PointToWorld({1, 0, 0}), Vec3(12, 8, 0)), 1e-3f);
}

TEST_F(RigComponents, OnACanvasAnObjectCanDriveABone) {
    // A rig scale of 50 on the canvas matches the 50 pixels to a unit of the camera, so Seen takes
    // the same coordinates as in the other tests.
    SceneObject& canvas = world.Make(R"({
      "components": {"Canvas": {}},
      "children": [{"name": "Tank", "components": {"RigGraphic": {"Rig": "Tank", "Scale": 50}},
        "children": [{"name": "Level", "position": [0, 0.6],
          "components": {"BoneFollower": {"Bone": "level", "DrivesPosition": true}}}]}]})");
    EXPECT_THAT(Seen(0, 0.5f), IsColor("#FF0000"));
    EXPECT_THAT(Seen(0, 0.7f), IsColor("#0000FF"));
    EXPECT_THAT(Seen(0, 1.1f), IsColor("#000000"));

    // Once its driver is inactive the bone falls back to its rest at 0, so the water no longer
    // reaches 0.5.
    canvas.Find("Tank/Level")->SetActive(false);
    EXPECT_THAT(Seen(0, 0.5f), IsColor("#0000FF"));
}

TEST_F(RigComponents, AMistakeInAComponentIsFoundWhenItsFileIsRead) {
    const struct {
        const char* fields;
        const char* error;
    } cases[] = {
        {"{}", R"(a "Rig" must be named)"},
        {R"({"Rig": "Tank", "Skin": "gold"})", R"(has no skin "gold")"},
        {R"({"Rig": "Tank", "Animation": "sink"})", R"(has no animation "sink")"},
    };
    for (const auto& broken : cases) {
        const auto json = std::string(R"({"components": {"RigRenderer": )") + broken.fields + "}}";
        EXPECT_THAT(ErrorOf([&] { world.Make(json); }), testing::HasSubstr(broken.error));
    }
}

} // namespace
} // namespace ovelin::test
