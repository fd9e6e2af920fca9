/*
 * Plays animations that are built in code, and the components that use them, in a small test
 * world, then checks where the object stands after a given time. The fixture offers one object
 * with a clip player, and its transform shows the result. Frame counts are part of what is tested:
 * at 60 frames a second, a clip of half a second is awaited for 30 frames and one more.
 */
#include <gmock/gmock.h>

#include "engine/animation/animation_components.h"
#include "engine/ui/rect_transform.h"
#include "foundation/animation/animation_builder.h"
#include "foundation/animation/animation_extensions.h"
#include "foundation/animation/animation_helper.h"
#include "foundation/animation/material_helper.h"
#include "foundation/foundation_components.h"
#include "support/test_world.h"

namespace ovelin::test {
namespace {

using namespace foundation;
using namespace AnimationExtensions;

struct RunTimeClips : testing::Test {
    RunTimeClips() {
        RegisterAnimationComponents(Game->GetComponentRegistry());
        RegisterFoundationComponents(Game->GetComponentRegistry());
    }

    /// Where the object's x axis points.
    Vec2 Heading() const { return Place.PointToWorld({1, 0, 0}) - Place.Position(); }

    // The members depend on this order, as Player is made in Game and Place belongs to Player. A
    // key holds time, value and slope, so x rises evenly from 0 to 8 within one second.
    TestWorld Game{TestWorld::Files{
        {"Slide.clip", R"({"Tracks": [{"Property": "position", "x": [[0, 0, 8], [1, 8, 8]]}]})"}}};
    ClipPlayer& Player = Game.Make("{}").AddComponent<ClipPlayer>();
    Transform& Place = Player.GetTransform();
};

TEST_F(RunTimeClips, StartWithinTheCallAndEaseToTheirTarget) {
    Routine wait = Move(Player, {64, 0, 0}, "Glide", 1);
    Game.StepSeconds(0.25f);
    // The routine has not been run yet, so the clip was started by the call itself. It eases by 3
    // * t^2 - 2 * t^3, which at a quarter of the time gives 0.15625 * 64 = 10.
    EXPECT_NEAR(Place.LocalPosition().x, 10, 1e-3);

    EXPECT_EQ(Game.Run(std::move(wait)), 46);
    EXPECT_EQ(Place.LocalPosition(), Vec3(64, 0, 0));
}

TEST_F(RunTimeClips, TakeTheirTimeEvenWhenNothingChanges) {
    EXPECT_EQ(Game.Run(Scale(Player, Vec3(1), "Stay", 0.5f)), 31);
}

TEST_F(RunTimeClips, AreNotAwaitedOnAHiddenOrDestroyedObject) {
    const RoutineHandle hidden = Game.Start(Scale(Player, Vec3(0), "Shrink", 9));
    Player.Object().SetActive(false);
    Game.Step();
    EXPECT_TRUE(hidden.IsDone());

    Player.Object().SetActive(true);
    const RoutineHandle destroyed = BuildAnimation(Player, 9).AddScaleClip(Vec3(0)).PlayAsync();
    // Player and Place are gone after this, so the test goes on with the routine's handle alone.
    Player.Object().Destroy();
    EXPECT_EQ(Game.StepUntil([&destroyed] { return destroyed.IsDone(); }), 2);
}

TEST_F(RunTimeClips, TurnToAnAngleOrAwayFromACentre) {
    Game.Run(Rotate(Player, 90, "Turn", 0.2f, WrapMode::Once, true));
    EXPECT_LT(glm::distance(Heading(), Vec2(0, 1)), 1e-4);

    // The centre is above the object, which is still at the origin, so away from it is straight
    // down.
    Game.Run(Rotate(Player, Vec2(0, 5), "Turn", 0.2f));
    EXPECT_LT(glm::distance(Heading(), Vec2(0, -1)), 1e-4);
}

TEST_F(RunTimeClips, ABuilderDrivesSeveralPropertiesAtOnce) {
    const auto& rect = Player.Object().AddComponent<RectTransform>();
    Game.Run(BuildAnimation(Player, 0.2f)
                 .AddAnchoredPositionClip({30, 40})
                 .AddScaleClip(Vec3(2))
                 .AddRotationClip(RotationAboutZ(180))
                 .Play());
    EXPECT_EQ(rect.AnchoredPosition(), Vec2(30, 40));
    // Heading includes the scale: an x axis of length 2, turned by 180 degrees, ends at -2.
    EXPECT_LT(glm::distance(Heading(), Vec2(-2, 0)), 1e-4);
}

TEST_F(RunTimeClips, TheHelperClosesFromItsInitialScaleAndHidesLater) {
    SceneObject& object = Game.Make(R"({"components": {"AnimationHelper":
        {"StartAction": "CloseByScale", "InitialScale": [4, 4, 4], "AnimationLength": 1}}})");
    Game.StepSeconds(0.5f);
    EXPECT_NEAR(object.GetTransform().LocalScale().x, 2, 1e-3);

    object.RequireComponent<AnimationHelper>().DisableWithDelay();
    // The delay is a full second from the call, although the shrinking that started by itself is
    // already half done.
    EXPECT_EQ(Game.StepUntil([&object] { return !object.IsActive(); }), 60);
    EXPECT_EQ(object.GetTransform().LocalScale(), Vec3(0));
}

TEST_F(RunTimeClips, EnableAfterDelayHidesItsTargetUnlessItIsDisabled) {
    const auto makeTarget = [this](bool isEnabled) {
        // Doubled braces stand for single ones in fmt, and a bool is printed as true or false,
        // which is valid JSON.
        const std::string json = fmt::format(
            R"({{"components": {{"EnableAfterDelay": {{"Delay": 1, "Target": "A", "Enabled": {}}}}},
                 "children": [{{"name": "A"}}]}})",
            isEnabled);
        return Game.Make(json).Find("A");
    };
    EXPECT_TRUE(makeTarget(false)->IsActive());
    const SceneObject* target = makeTarget(true);
    // A count of 61 also proves that the target was hidden at first, as StepUntil would otherwise
    // have ended early.
    EXPECT_EQ(Game.StepUntil([target] { return target->IsActive(); }), 61);
}

TEST_F(RunTimeClips, AnOffsetStartsTheAnimatorPartOfTheWayIn) {
    const SceneObject& object = Game.Make(R"({"components": {
        "Animator": {"States": [{"Name": "Rest"}, {"Name": "Sway", "Clip": "Slide"}]},
        "AnimationOffsetBehaviour": {"StateName": "Sway", "Offset": 0.5}}})");
    Game.StepSeconds(0.25f);
    // The clip is entered at 0.5 and plays for 0.25 seconds, so x is 0.75 * 8 = 6. The first state
    // has no clip, so moving at all shows that Sway was chosen.
    EXPECT_NEAR(object.GetTransform().LocalPosition().x, 6, 1e-3);
}

TEST(MaterialFades, GoOnFromTheCurrentAlphaAndKeepTheColour) {
    TestWorld world;
    const auto material = std::make_shared<Material>();
    material->SetMainColor({1, 0, 0, 0.5f});
    world.Start(MaterialHelper::FadeOut(material, 1));
    world.StepSeconds(0.5f);
    // Half of the way from 0.5 down to 0. A fade that began at full alpha would be at 0.5 now.
    EXPECT_NEAR(material->MainColor().A, 0.25, 0.01);

    // The fade-out is only half done and the test does not stop it, yet the alpha has to end at
    // exactly one.
    world.Run(MaterialHelper::FadeIn(material, 1));
    EXPECT_EQ(material->MainColor(), (Color{1, 0, 0, 1}));
}

} // namespace
} // namespace ovelin::test
