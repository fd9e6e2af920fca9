/*
 * Runs the physics simulation on small scenes and compares speeds and places with values worked
 * out by hand. Most scenes use bodies of mass 1 without gravity, so that the force, joint or
 * contact under test is all that moves them. Forces and joint settings are given first and take
 * effect as the world steps.
 */
#include <gtest/gtest.h>

#include "engine/physics/colliders.h"
#include "engine/physics/joints.h"
#include "engine/physics/physics_components.h"
#include "engine/physics/simulation.h"
#include "support/test_world.h"

namespace ovelin::test {
namespace {

using namespace engine;

class Bodies : public testing::Test {
protected:
    Bodies() { RegisterPhysicsComponents(world->GetComponentRegistry()); }

    RigidBody& Floating(Vec2 position) {
        SceneObject& object = world.Make(
            R"({"components": {"CircleCollider": {}, "RigidBody": {"GravityScale": 0, "Mass": 1}}})");
        object.GetTransform().SetPosition({position, 0});
        return object.RequireComponent<RigidBody>();
    }

    static Vec2 PlaceOf(const RigidBody& body) { return body.GetTransform().Position(); }

    TestWorld world;
};

TEST_F(Bodies, CollidersAloneAreFoundButStartNoSolver) {
    world.Make(R"({"components": {"BoxCollider": {"Size": [2, 1], "Offset": [3, 0]}}})");
    world.Step(5);
    EXPECT_EQ(world->Find<Simulation>(), nullptr);

    const auto& colliders = world->Get<Colliders>();
    // The offset moves the box to x 2..4 and y -0.5..0.5, so y 0.4 is inside and y 0.6 is not. The
    // sphere below is 1 away from its left side.
    EXPECT_TRUE(colliders.Raycast({.Origin = {3.9f, 0.4f, -1}}, 2));
    EXPECT_FALSE(colliders.Raycast({.Origin = {3.9f, 0.6f, -1}}, 2));
    EXPECT_EQ(colliders.OverlapSphere({1, 0, 0}, 1.1f).size(), 1U);
}

TEST_F(Bodies, FallFromWhereverTheirObjectIsPut) {
    Transform& place = world.Make(R"({"components": {"RigidBody": {}}})").GetTransform();
    world.StepSeconds(0.5f);
    place.SetPosition({7, 0, 3});
    world.StepSeconds(0.5f);
    // The speed outlives the move: after half a second it is about 4.9, which adds 2.45 to the
    // 1.23 of a fresh fall. A body that began again from rest would only be at -1.2.
    EXPECT_NEAR(place.Position().y, -3.7f, 0.2f);
    EXPECT_EQ(place.Position().x, 7);
    EXPECT_EQ(place.Position().z, 3);
}

TEST_F(Bodies, AnExplosionWeakensWithDistanceAndTheBlownBumpIntoOthers) {
    RigidBody& close = Floating({2, 0});
    RigidBody& far = Floating({0, -8});
    RigidBody& beyond = Floating({-11, 0});
    const RigidBody& bystander = Floating({4, 0});
    // The force falls off in a line to zero at the radius of 10: 100 * (1 - 2/10) = 80 for the
    // close body and 20 for the far one. The bystander gets none.
    for (RigidBody* body : {&close, &far, &beyond}) body->AddExplosionForce(100, {0, 0}, 10);

    world.StepSeconds(0.1f);
    // A force acts for one step: 80 over 0.02 seconds gives a mass of 1 the speed 1.6.
    EXPECT_NEAR(close.Velocity().x, 1.6f, 1e-3f);
    EXPECT_NEAR(far.Velocity().y, -0.4f, 1e-3f);
    EXPECT_EQ(beyond.Velocity(), Vec2(0));

    world.StepSeconds(1);
    // Two equal masses that do not bounce share the speed of 1.6.
    EXPECT_NEAR(bystander.Velocity().x, 0.8f, 0.01f);
}

TEST_F(Bodies, ASpringSettlesAtItsDistanceAndLetsGoOfADestroyedBody) {
    RigidBody& left = Floating({0, 0});
    RigidBody& right = Floating({4, 0});
    auto& spring = left.Object().AddComponent<SpringJoint>();
    spring.ConnectedBody = right;
    spring.Distance = 2;
    spring.DampingRatio = 1;
    world.StepSeconds(3);
    // Equal masses move equally far, so the middle stays at 2 and each body ends 1 away from it.
    EXPECT_NEAR(PlaceOf(left).x, 1, 0.01f);
    EXPECT_NEAR(PlaceOf(right).x, 3, 0.01f);

    right.Object().DestroyNow();
    left.AddForce({-50, 0});
    world.StepSeconds(1);
    // The push of 50 gives a speed of 1, which stays only if no spring pulls any more.
    EXPECT_NEAR(left.Velocity().x, -1, 0.01f);
}

TEST_F(Bodies, ASliderKeepsToItsLineAndLimitsAndCanBeTurned) {
    RigidBody& own = Floating({0, 0});
    RigidBody& other = Floating({2, 0});
    // Otherwise the push could turn the owner, and the slider's line with it.
    own.FreezesRotation = true;
    auto& slider = own.Object().AddComponent<SliderJoint>();
    slider.ConnectedBody = other;
    slider.Limits = {2, 3};
    slider.UsesLimits = true;
    other.AddForce({200, 200});
    world.StepSeconds(1);
    // The push is diagonal, but only its part along the line moves the body, up to the upper limit
    // of 3.
    EXPECT_LT(glm::distance(PlaceOf(other) - PlaceOf(own), Vec2(3, 0)), 0.02f);

    slider.Angle = 90;
    world.StepSeconds(1);
    // Along the upright line the old offset (3, 0) counts as 0, below the lower limit, so the body
    // is brought up to 2 and no further.
    EXPECT_LT(glm::distance(PlaceOf(other) - PlaceOf(own), Vec2(0, 2)), 0.02f);
}

} // namespace
} // namespace ovelin::test
