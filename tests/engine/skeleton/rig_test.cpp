/*
 * Tests the player of a rig: how tracks, mixes, loops and skins turn into a pose, and when
 * playbacks report that they completed or ended. The fixture loads a small arm whose keys are
 * offsets from the rest pose, so the expected places can be worked out by hand. A test plays
 * animations on numbered tracks, moves time with Advance and checks where the hand is or which
 * events were noted. Play and SetSkin show in the pose at once, without an Advance.
 */
#include <gtest/gtest.h>

#include "engine/skeleton/rig.h"
#include "support/test_world.h"

namespace ovelin::test {
namespace {

constexpr float Tolerance = 1e-4f;

// The hand rests at (2, 0) on a shoulder at (0, 1), so at (2, 1) in all; "lift" and "drop" move it
// up to y = 9 and down to -7. "rest" keys nothing, which makes it the way back to the rest pose.
constexpr const char* Arm = R"({
  "bones": {
    "shoulder": {"position": [0, 1]},
    "hand": {"parent": "shoulder", "position": [2, 0]}
  },
  "pictures": {"ball": null, "bat": null},
  "slots": {"prop": {"bone": "hand"}},
  "skins": {"short": {}, "long": {"bones": {"hand": {"position": [3, 0]}}}},
  "animations": {
    "reach": {"length": 1, "hand.position": [[0, 0, 0], [1, 4, 0, "linear"]]},
    "lift": {"length": 1, "hand.position": [[0, 0, 8]]},
    "drop": {"length": 1, "hand.position": [[0, 0, -8]]},
    "snap": {"length": 1, "mix": 0, "hand.position": [[0, 0, 8]]},
    "point up": {"length": 1, "shoulder.rotation": [[0, 90]], "shoulder.scale": [[0, 2]]},
    "windmill": {"length": 1, "shoulder.rotation": [[0, 340]]},
    "juggle": {"length": 1, "prop.show": [[0.2, "ball"], [0.5, "bat"], [0.8, null]]},
    "rest": {"length": 1}
  }
})";

class RigTest : public testing::Test {
protected:
    // Bone 1 is the hand, the second in the file. Returning a result instead of a bool makes a
    // failed check print where the hand really is.
    testing::AssertionResult HandIsAt(float x, float y) const {
        const Vec2 hand = rig.Bones()[1].Origin;
        if (glm::distance(hand, Vec2(x, y)) < Tolerance) return testing::AssertionSuccess();
        return testing::AssertionFailure() << "it is at " << hand.x << ", " << hand.y;
    }

    /// Plays an animation on track 0, and notes its events in `events`.
    PlaybackPtr Watch(const std::string& animation, Loop loop = Loop::No) {
        PlaybackPtr playback = rig.Play(0, animation, loop);
        playback->Completed.AddListener([this] { events += "completed;"; });
        playback->Ended.AddListener([this] { events += "ended;"; });
        return playback;
    }

    // Declared before the rig, which is loaded from this world's assets as it is constructed.
    TestWorld world{{{"Arm.rig", Arm}}};
    Rig rig{world->GetAssets().Load<RigData>("Arm")};
    std::string events;
};

TEST_F(RigTest, BonesCarryTheirChildrenFromWhereTheSkinRestsThem) {
    EXPECT_TRUE(HandIsAt(2, 1));
    rig.Play(0, "point up");
    // Turned by 90 degrees and doubled, the arm's (2, 0) becomes (0, 4) above the shoulder at 1.
    // The long skin's 3 makes it 6, hence 7 below.
    EXPECT_TRUE(HandIsAt(0, 5));
    rig.SetSkin("long");
    EXPECT_TRUE(HandIsAt(0, 7));
}

TEST_F(RigTest, AFinishedAnimationHoldsItsLastFrameAndLeavesNothingToTheNext) {
    rig.Play(0, "reach");
    rig.Advance(0.25f);
    EXPECT_TRUE(HandIsAt(3, 1));
    // Far past the end, the offset stays at its last key: 2 + 4 = 6.
    rig.Advance(5);
    EXPECT_TRUE(HandIsAt(6, 1));
    rig.Play(0, "rest");
    EXPECT_TRUE(HandIsAt(2, 1));
}

TEST_F(RigTest, AMixPassesFromOneAnimationToTheNextEvenWhenInterrupted) {
    rig.DefaultMix = 0.5f;
    rig.Play(0, "lift");
    EXPECT_TRUE(HandIsAt(2, 9)) << "an empty track has nothing to mix with";

    rig.Play(0, "rest");
    EXPECT_TRUE(HandIsAt(2, 9));
    rig.Advance(0.25f);
    // Halfway through the mix, the hand is midway between 9 and 1.
    EXPECT_TRUE(HandIsAt(2, 5));

    rig.Play(0, "drop");
    EXPECT_TRUE(HandIsAt(2, 5));
    rig.Advance(0.25f);
    // The first mix goes on beneath the second: by now it has reached 1, and halfway from there to
    // -7 is -3. Had it been frozen at 5, the hand would be at -1.
    EXPECT_TRUE(HandIsAt(2, -3));
    rig.Advance(0.25f);
    EXPECT_TRUE(HandIsAt(2, -7));

    rig.Play(0, "snap");
    EXPECT_TRUE(HandIsAt(2, 9)) << "an animation's own mix time holds";
}

TEST_F(RigTest, AMixTurnsTheShorterWay) {
    rig.DefaultMix = 1;
    rig.Play(0, "windmill");
    rig.Play(0, "rest");
    rig.Advance(0.5f);
    // 340 degrees is the same as -20, so half of the way to 0 is -10. The longer way would pass
    // through 170.
    EXPECT_NEAR(rig.CurrentPose().Bones[0].Rotation, -10, Tolerance);
}

TEST_F(RigTest, AHigherTrackOverridesOnlyWhatItKeysAndMixesBackToTheLower) {
    rig.DefaultMix = 1;
    rig.Play(0, "lift", Loop::Yes);
    rig.Play(1, "juggle");
    // The track above keys only the prop, so the hand is still where "lift" puts it.
    EXPECT_TRUE(HandIsAt(2, 9));
    rig.Play(2, "drop");
    // The higher track replaces the lower one's offset instead of adding to it: the sum of 8 and
    // -8 would leave the hand at 1. It takes over at once, as the track was empty.
    EXPECT_TRUE(HandIsAt(2, -7));
    rig.Play(2, "rest");
    rig.Advance(0.5f);
    // "rest" keys nothing, so track 2 fades back to what lies below it, and not to the rest pose:
    // halfway from -7 to 9 is 1.
    EXPECT_TRUE(HandIsAt(2, 1));
}

TEST_F(RigTest, PicturesSwitchAtTheirKeysAndFadeInAMix) {
    const auto prop = [this] { return rig.CurrentPose().Slots[0]; };
    const PlaybackPtr juggling = rig.Play(0, "juggle");
    const struct {
        float time;
        int picture;
    } frames[] = {{0.1f, NoPicture}, {0.45f, 0}, {0.9f, NoPicture}, {0.5f, 1}};
    for (const auto& [time, picture] : frames) {
        juggling->SetTrackTime(time);
        // Advancing by nothing poses the rig anew at the time just set.
        rig.Advance(0);
        EXPECT_EQ(prop().Picture, picture) << time;
    }

    rig.DefaultMix = 0.2f;
    rig.Play(0, "rest");
    rig.Advance(0.1f);
    // Pictures cannot be blended, so the old one stays while its presence falls, here to a half
    // after 0.1 of 0.2 seconds.
    EXPECT_EQ(prop().Picture, 1);
    EXPECT_NEAR(prop().Presence, 0.5f, Tolerance);
}

TEST_F(RigTest, AnAnimationCompletesOnceAndEndsWhenReplaced) {
    const PlaybackPtr reaching = Watch("reach");
    rig.Advance(0.9f);
    EXPECT_EQ(events, "");
    rig.Advance(0.2f);
    // The step before has already passed the end, so this one must not report it again.
    rig.Advance(2);
    EXPECT_EQ(events, "completed;");

    rig.Play(0, "rest");
    rig.ClearTracks();
    EXPECT_EQ(events, "completed;ended;");
    EXPECT_TRUE(reaching->HasEnded());
    EXPECT_EQ(rig.Current(0), nullptr);
}

TEST_F(RigTest, AReplacedAnimationDoesNotCompleteWhileItMixesOut) {
    rig.DefaultMix = 0.5f;
    Watch("reach");
    rig.Advance(0.9f);
    rig.Play(0, "rest");
    // This would take "reach" to 1.1, past its end. It has ended by being replaced, though, and
    // that is noted without waiting for the mix to finish.
    rig.Advance(0.2f);
    EXPECT_EQ(events, "ended;");
}

TEST_F(RigTest, ALoopCompletesEveryCycleAndCanBeLetToFinishItsLast) {
    const PlaybackPtr loop = Watch("reach", Loop::Yes);
    // Ten quarters make 2.5 seconds, which pass the end of the cycle at 1 and at 2.
    for (int i = 0; i < 10; ++i) rig.Advance(0.25f);
    EXPECT_EQ(std::exchange(events, ""), "completed;completed;");

    // Track time goes on counting over the cycles. Taking it back from 2.5 to 0.5 first leaves
    // half a cycle to play; otherwise the animation would be past its end as soon as it stops
    // looping.
    loop->SetTrackTime(loop->AnimationTime());
    loop->SetLooping(false);
    rig.Advance(0.25f);
    EXPECT_EQ(events, "");
    rig.Advance(0.25f);
    EXPECT_EQ(events, "completed;");
    EXPECT_TRUE(HandIsAt(6, 1));
}

TEST_F(RigTest, HandlersMayStartTheNextAnimation) {
    rig.Play(0, "reach")->Completed.AddListener([this] { rig.Play(0, "lift"); });
    rig.Advance(1);
    EXPECT_TRUE(HandIsAt(2, 9));

    rig.Current(0)->Ended.AddListener([this] { rig.Play(0, "drop"); });
    // Replacing "lift" raises its event inside this call, and the handler plays "drop" over
    // "rest". The playback returned has therefore ended already.
    EXPECT_TRUE(rig.Play(0, "rest")->HasEnded());
    EXPECT_EQ(rig.Current(0)->Animation().Name, "drop");
}

TEST_F(RigTest, APosedFrameStaysUntilTheFirstTrackPlays) {
    rig.PoseAt("reach", 0.5f);
    rig.Play(1, "juggle");
    rig.Advance(3);
    // The frame posed at 0.5 has an offset of 2, so the hand is at 4. Neither time nor a higher
    // track moves it.
    EXPECT_TRUE(HandIsAt(4, 1));
    rig.Play(0, "lift");
    // The posed frame is dropped altogether: had its offset remained, x would be 4.
    EXPECT_TRUE(HandIsAt(2, 9));
}

TEST_F(RigTest, ACopyOfAnAnimationCanBeReAimed) {
    auto copy = std::make_shared<RigAnimation>(*rig.Data().Animation("reach"));
    // Key 1 is where the reach ends. The offset (-1, 2) from the hand's rest at (2, 1) leads to
    // (1, 3).
    copy->Timelines[0].Keys[1].Value = {-1, 2, 0};
    rig.Play(0, copy);
    rig.Advance(1);
    EXPECT_TRUE(HandIsAt(1, 3));
}

TEST_F(RigTest, WhatTheRigLacksIsAnErrorThatChangesNothing) {
    Watch("lift");
    EXPECT_EQ(ErrorOf([&] { rig.Play(0, "wave"); }), R"(The rig "Arm" has no animation "wave")");
    EXPECT_EQ(ErrorOf([&] { rig.SetSkin("blue"); }), R"(The rig "Arm" has no skin "blue")");
    // Tracks run from 0 to TrackCount - 1, so the count itself is the first number out of range.
    EXPECT_THROW(rig.Play(Rig::TrackCount, "rest"), std::out_of_range);
    // No event means that "lift" was not replaced: a failed Play must leave the track as it was.
    EXPECT_EQ(events, "");
    EXPECT_TRUE(HandIsAt(2, 9));
}

} // namespace
} // namespace ovelin::test
