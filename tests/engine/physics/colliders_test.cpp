/*
 * Checks ray and sphere queries against polygon colliders that are built from JSON. The fixture
 * registers the physics components before any object is made, since the objects name them. Rays
 * start at z -10 and look along +z, so an object's z decides which one is hit first.
 */
#include <fmt/core.h>
#include <gtest/gtest.h>

#include "engine/physics/colliders.h"
#include "engine/physics/physics_components.h"
#include "engine/physics/polygon_collider.h"
#include "support/test_world.h"

namespace ovelin::test {
namespace {

class CollidersTest : public testing::Test {
protected:
    CollidersTest() { RegisterPhysicsComponents(world->GetComponentRegistry()); }

    /// An L of three unit squares, which lacks the upper right one.
    SceneObject& MakeCorner(std::string_view placement) {
        return world.Make(fmt::format(R"({{{}, "components": {{"PolygonCollider":
            {{"Outline": [[0, 0], [2, 0], [2, 1], [1, 1], [1, 2], [0, 2]]}}}}}})",
                                      placement));
    }

    std::string NameUnder(Vec2 point, float reach = 100) {
        const auto hit = world->GetOrAdd<Colliders>().Raycast({{point, -10}}, reach);
        return hit ? hit->Target->Object().Name : "nothing";
    }

    TestWorld world;
};

TEST_F(CollidersTest, RayFollowsTheOutlineOfATurnedAndScaledObject) {
    // An outline point (x, y) lands at (10 - 2y, 2x). So (9, 3) comes from (1.5, 0.5) in the lower
    // right square, and (7, 3) from (1.5, 1.5), where the square is missing.
    MakeCorner(R"("name": "L", "position": [10, 0], "rotation": 90, "scale": 2)");

    EXPECT_EQ(NameUnder({9, 3}), "L");
    EXPECT_EQ(NameUnder({7, 1}), "L");
    EXPECT_EQ(NameUnder({7, 3}), "nothing") << "the notch";
    EXPECT_EQ(NameUnder({11, 1}), "nothing");
}

TEST_F(CollidersTest, RayHitsTheNearestRunningColliderWithinReach) {
    MakeCorner(R"("name": "Behind", "position": [0, 0, -11])");
    MakeCorner(R"("name": "Far", "position": [0, 0, 5])");
    SceneObject& near = MakeCorner(R"("name": "Near")");

    EXPECT_EQ(NameUnder({0.5, 0.5}), "Near");
    near.SetActive(false);
    EXPECT_EQ(NameUnder({0.5, 0.5}), "Far");
    // Far is 15 away from the ray's start at z -10, just out of this reach.
    EXPECT_EQ(NameUnder({0.5, 0.5}, 14), "nothing");
    near.SetActive(true);
    near.DestroyNow();
    EXPECT_EQ(NameUnder({0.5, 0.5}), "Far");
}

TEST_F(CollidersTest, SphereOverlapsWhatItReaches) {
    MakeCorner(R"("scale": [3, 1])");
    // Given no outline, this one must add nothing to the counts below.
    world.Make(R"({"components": {"PolygonCollider": {}}})");

    // Scaled, the lower arm ends at x = 6 and y = 1: 1 away from (7, 0.5) and 0.5 away from (5,
    // 1.5). The last sphere misses by depth alone, 2 against 1.9.
    const struct {
        Vec3 center;
        float radius;
        std::size_t found;
    } cases[] = {
        {{1, 0.5, 0}, 0.01f, 1}, {{7, 0.5, 0}, 1.01f, 1}, {{7, 0.5, 0}, 0.99f, 0},
        {{5, 1.5, 0}, 0.45f, 0}, {{5, 1.5, 0}, 0.55f, 1}, {{1, 0.5, 2}, 1.9f, 0},
    };
    for (const auto& [center, radius, found] : cases) {
        EXPECT_EQ(world->GetOrAdd<Colliders>().OverlapSphere(center, radius).size(), found)
            << center.x << ' ' << radius;
    }
}

} // namespace
} // namespace ovelin::test
