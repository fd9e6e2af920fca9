/*
 * Checks curves, the clips made of them, the player that runs a clip and the animator that
 * switches between clips by flags. Objects and clips are given as JSON, the world is stepped, and
 * positions are compared with values worked out from the keys. The Slide clip moves x steadily
 * from 0 to 8 in one second, so in most of the clip tests x tells directly how far a clip or a
 * blend has come.
 */
#include <gmock/gmock.h>

#include "engine/animation/animation_components.h"
#include "engine/animation/animator.h"
#include "engine/animation/clip_player.h"
#include "support/test_world.h"

namespace ovelin::test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

AnimationCurve Curve(std::string_view json) {
    return FromJson<AnimationCurve>(JsonView::Parse(json, "curve"));
}

TEST(AnimationCurve, FollowsItsKeysAndSlopes) {
    // A key is a time, a value and optional slopes, either one for both sides or one in and one
    // out. Without slopes the curve is flat at its keys: a quarter of the way from 2 to 6 it has
    // covered 0.15625 of the rise, giving 2.625. Outside the keys the nearest value holds, and two
    // keys at one time make a step.
    const struct {
        const char* Keys;
        float Time;
        float Value;
    } cases[] = {
        {"[]", 1, 0},
        {"[[1, 2], [3, 6]]", 0, 2},
        {"[[1, 2], [3, 6]]", 1.5f, 2.625f},
        {"[[1, 2], [3, 6]]", 9, 6},
        {"[[1, 2, 2], [3, 6, 2]]", 1.5f, 3},
        {"[[0, 0, 0, 4], [1, 0, -4, 0]]", 0.5f, 1},
        {"[[0, 0], [1, 0], [1, 5]]", 0.99f, 0},
        {"[[0, 0], [1, 0], [1, 5]]", 1, 5},
    };
    for (const auto& [keys, time, value] : cases) {
        EXPECT_FLOAT_EQ(Curve(keys).Evaluate(time), value) << keys << " at " << time;
        // Writing a curve out and reading it back must not change its values.
        EXPECT_FLOAT_EQ(Curve(ToJson(Curve(keys))).Evaluate(time), value) << keys;
    }
    EXPECT_THAT(ErrorOf([] { Curve("[[1, 0], [0, 0]]"); }), HasSubstr("in order of time"));
}

struct Clips : testing::Test {
    Clips() { RegisterAnimationComponents(Game->GetComponentRegistry()); }

    // The transition without a "From" leads to Shut from other states once the flag is down. The
    // one without a flag waits for the end of Slide, and Open, having no clip, keeps the pose
    // reached.
    SceneObject& MakeDoor() {
        return Game.Make(R"({"name": "Door", "components": {"Animator": {
            "Flags": ["Open"],
            "States": [{"Name": "Shut", "Clip": "Home"}, {"Name": "Opening", "Clip": "Slide"},
                       {"Name": "Open"}],
            "Transitions": [{"From": "Shut", "To": "Opening", "Flag": "Open"},
                            {"To": "Shut", "Flag": "Open", "Is": false, "Blend": 1},
                            {"From": "Opening", "To": "Open"}]}}})");
    }

    static float X(const SceneObject& object) { return object.GetTransform().LocalPosition().x; }

    TestWorld Game{{
        {"Home.clip", R"({"Tracks": [{"Property": "position", "x": [[0, 0]]}]})"},
        {"Slide.clip", R"({"Tracks": [{"Property": "position", "x": [[0, 0, 8], [1, 8, 8]]}]})"},
        {"Vanish.clip",
         R"({"Tracks": [{"Path": "Dot", "Property": "scale", "Keys": [[0, 1], [1, 3]]},
                                       {"Property": "active", "Keys": [[1, 1], [1, 0]]}]})"},
    }};
};

TEST_F(Clips, WrapAtTheirEnd) {
    // After 1.25 s of a 1 s clip, Once stays at the end, Loop is at 0.25 s and x = 2, and PingPong
    // is on its way back at 0.75 s and x = 6.
    const struct {
        WrapMode Wrap;
        float X;
    } cases[] = {{WrapMode::Once, 8}, {WrapMode::Loop, 2}, {WrapMode::PingPong, 6}};
    for (const auto& [wrap, x] : cases) {
        SceneObject& object = Game.Make(R"({"position": [0, 7]})");
        auto& player = object.AddComponent<ClipPlayer>();
        player.AddClip("Go", Game->GetAssets().Load<AnimationClip>("Slide"));
        player.Play("Go", wrap);
        Game.StepSeconds(1.25f);

        EXPECT_NEAR(X(object), x, 1e-3);
        // The clip has keys for x alone, so y keeps the object's own value.
        EXPECT_EQ(object.GetTransform().LocalPosition().y, 7);
        EXPECT_EQ(player.IsPlaying("Go"), wrap != WrapMode::Once);
    }
}

TEST_F(Clips, DriveChildrenAndMayDeactivateTheirOwnObject) {
    SceneObject& object = Game.Make(R"({"components": {"ClipPlayer": {"DefaultClip": "Vanish"}},
                                        "children": [{"name": "Dot"}]})");
    EXPECT_EQ(Game.StepUntil([&object] { return !object.IsActive(); }), 60);
    // The child must have its last scale although the clip switched its own object off in that
    // same frame.
    EXPECT_EQ(object.Find("Dot")->GetTransform().LocalScale(), Vec3(3));
}

TEST_F(Clips, NameATargetThatIsMissing) {
    Game.Make(R"({"name": "Lamp", "components": {"ClipPlayer": {"DefaultClip": "Vanish"}}})");
    Game.Step(3);
    // One error in three frames: a missing target is reported once, not again with each frame.
    EXPECT_THAT(Game.TakeErrors(), ElementsAre(HasSubstr(R"(no "scale" at "Lamp/Dot")")));
}

TEST_F(Clips, AnAnimatorFollowsItsFlagsAndBlendsFromTheCurrentPose) {
    SceneObject& door = MakeDoor();
    auto& animator = door.RequireComponent<Animator>();
    animator.SetFlag("Open", true);
    Game.StepSeconds(0.5f);
    EXPECT_NEAR(X(door), 4, 1e-3);

    // Disabling holds both the pose and the clip's time, so the 0.6 s after enabling bring the
    // clip to 1.1 s, past its end.
    animator.SetEnabled(false);
    Game.StepSeconds(1);
    EXPECT_NEAR(X(door), 4, 1e-3);

    animator.SetEnabled(true);
    Game.StepSeconds(0.6f);
    EXPECT_EQ(animator.CurrentState(), "Open");
    EXPECT_EQ(X(door), 8);

    animator.SetFlag("Open", false);
    Game.StepSeconds(0.5f);
    // Halfway through the 1 s blend, x is halfway from 8 to Home's 0.
    EXPECT_NEAR(X(door), 4, 1e-3);
    Game.StepSeconds(0.6f);
    EXPECT_EQ(X(door), 0);
}

TEST_F(Clips, AnAnimatorCanBeSentToAStateAndBack) {
    SceneObject& door = MakeDoor();
    auto& animator = door.RequireComponent<Animator>();
    // With the flag down, the transition to Shut would take the door out of Opening again.
    animator.SetFlag("Open", true);
    animator.Play("Opening", 0.5f);
    Game.StepSeconds(0.25f);
    // Started at 0.5 and run for 0.25 s, the clip is at 0.75, where x is 6.
    EXPECT_NEAR(X(door), 6, 1e-3);

    animator.Rebind();
    Game.Step();
    EXPECT_FALSE(animator.GetFlag("Open"));
    // The return is immediate: after one frame of a 1 s blend, x would still be close to 6.
    EXPECT_EQ(X(door), 0);
}

TEST_F(Clips, AnAnimatorRefusesUnknownNames) {
    auto& animator = MakeDoor().RequireComponent<Animator>();
    EXPECT_THAT(ErrorOf([&] { animator.SetFlag("Ajar", true); }), HasSubstr("no flag \"Ajar\""));
    EXPECT_THAT(ErrorOf([&] { animator.Play("Ajar"); }), HasSubstr("no state \"Ajar\""));
    // An unknown target of a transition is refused while the object is being made, before a frame
    // is stepped.
    EXPECT_THAT(ErrorOf([&] {
                    Game.Make(R"({"components": {"Animator": {
                        "States": [{"Name": "A"}], "Transitions": [{"To": "B"}]}}})");
                }),
                HasSubstr("no state \"B\""));
}

} // namespace
} // namespace ovelin::test
