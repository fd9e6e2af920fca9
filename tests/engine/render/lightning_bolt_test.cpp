/*
 * Judges a lightning bolt by the pixels it lights. The fixture strings the bolt through three
 * child objects; tests then move or destroy these, let time pass or name another camera. IsLit and
 * LitPixels capture the world anew at each call, so a change shows without a separate drawing
 * step.
 */
#include <gmock/gmock.h>

#include "engine/render/camera.h"
#include "engine/render/meshes/lightning_bolt.h"
#include "support/picture/picture.h"
#include "support/test_world.h"

namespace ovelin::test {
namespace {

constexpr float PixelsPerUnit = 20;

class LightningBoltTest : public testing::Test {
protected:
    // A, B and C are children of the bolt at [1, 1], so in the world they stand at (-3, -3), (0,
    // 3) and (3, -3), the points the tests probe. The glow is fully transparent, which leaves the
    // trunk to light the pixels.
    LightningBoltTest() {
        AddDrawing(*world, {200, 200});
        world.Make(R"({"components": {"Camera": {"OrthographicSize": 5}}})");
        bolt = world
                   .Make(R"({
          "position": [1, 1],
          "components": {"LightningBolt": {"Path": ["A", "B", "C"], "TrunkWidth": [0.6, 0.6],
                                           "GlowColor": "#00000000"}},
          "children": [{"name": "A", "position": [-4, -4]}, {"name": "B", "position": [-1, 2]},
                       {"name": "C", "position": [2, -4]}]})")
                   .GetComponent<LightningBolt>();
    }

    // The camera shows 10 units on 200 pixels around the origin, so (0, 3) becomes pixel (100,
    // 160).
    bool IsLit(Vec2 place) const {
        return PixelAt(Capture(*world), (place + 5.0f) * PixelsPerUnit).R > 0;
    }
    int LitPixels() const { return CountPixels(Capture(*world), IsColor("#FFFFFF")); }

    TestWorld world;
    Handle<LightningBolt> bolt;
};

TEST_F(LightningBoltTest, RunsThroughItsObjectsAndFollowsThem) {
    EXPECT_TRUE(IsLit({-3, -3}) && IsLit({0, 3}) && IsLit({3, -3}));
    EXPECT_FALSE(IsLit({0, -3}));

    bolt->Path[1]->GetTransform().SetPosition({0, -3, 0});
    EXPECT_TRUE(IsLit({0, -3}));
    EXPECT_FALSE(IsLit({0, 3}));
}

TEST_F(LightningBoltTest, ChangesItsShapeWithEachStrike) {
    bolt->StrikeInterval = 1;
    const int first = LitPixels();
    EXPECT_EQ(LitPixels(), first);
    world.StepSeconds(1);
    EXPECT_NE(LitPixels(), first);
}

// Without B the bolt runs from A straight to C, far below (0, 3). C alone gives it nothing to
// connect.
TEST_F(LightningBoltTest, PassesOverDestroyedObjectsUntilTooFewAreLeft) {
    bolt->Path[1]->DestroyNow();
    EXPECT_GT(LitPixels(), 0);
    EXPECT_FALSE(IsLit({0, 3}));
    bolt->Path[0]->DestroyNow();
    EXPECT_EQ(LitPixels(), 0);
}

TEST_F(LightningBoltTest, IsDrawnOnlyByTheCameraItWasGiven) {
    // This camera is disabled and another one takes the picture, so the bolt must stay out of it.
    bolt->ViewCamera =
        world.Make(R"({"components": {"Camera": {"Enabled": false}}})").GetComponent<Camera>();
    EXPECT_EQ(LitPixels(), 0);
}

/// Each strike is numbered by the interval it falls in, so an interval must be long enough for
/// that number to fit.
TEST_F(LightningBoltTest, RefusesAStrikeIntervalTooShortToNumberItsStrikes) {
    const struct {
        const char* Interval;
        const char* Error;
    } cases[] = {
        {"1e-30", "StrikeInterval is 1e-30, but must be at least 0.001"},
        {"0", "StrikeInterval is 0, but must be at least 0.001"},
        {"0.05", "nothing was thrown"},
    };
    for (const auto& [interval, error] : cases) {
        const std::string text = fmt::format(
            R"({{"components": {{"LightningBolt": {{"StrikeInterval": {}}}}}}})", interval);
        EXPECT_THAT(ErrorOf([&] { world.Make(text); }), testing::HasSubstr(error)) << interval;
    }
}

} // namespace
} // namespace ovelin::test
