/*
 * Drives a one-boned rig through the helpers that play, loop and await animations, through the
 * idling built on them, and checks how a way becomes a direction. The tests start routines, step
 * the world by frames of a sixtieth of a second and count how many a wait takes. Track 0 is shared
 * by the loops, waits and idles, so starting one there replaces what was playing. The expected
 * counts follow from the lengths given in the rig's text.
 */
#include <set>

#include <gmock/gmock.h>

#include "cellviews/animation/direction.h"
#include "cellviews/animation/idle.h"
#include "cellviews/animation/skeletal_animation_extensions.h"
#include "engine/scene/component_registry.h"
#include "engine/skeleton/skeleton_components.h"
#include "support/test_world.h"

namespace ovelin::test {
namespace {

using namespace cellviews;
using namespace cellviews::SkeletalAnimationExtensions;
using testing::ElementsAre;

constexpr const char* Puppet = R"({
    "bones": {"root": {}},
    "animations": {"idle a": {"length": 1}, "idle b": {"length": 1}, "wave": {"length": 1},
                   "nod": {"length": 0.5}}
})";

class RigAnimations : public testing::Test {
protected:
    // The components are registered before the object is made, since its text names one of them.
    RigAnimations() {
        RegisterSkeletonComponents(world->GetComponentRegistry());
        puppet = world.Make(R"({"components": {"RigRenderer": {"Rig": "Puppet"}}})")
                     .RequireComponent<RigRenderer>();
    }

    PlaybackPtr Current() const { return puppet->GetRig().Current(0); }
    std::shared_ptr<Idle> MakeIdle(std::string_view selector = "idle") const {
        return std::make_shared<Idle>(*puppet, puppet->Object(), nullptr, selector);
    }

    TestWorld world{{{"Puppet.rig", Puppet}}};
    Handle<RigRenderer> puppet;
};

TEST_F(RigAnimations, AWaitEndsWithItsOwnAnimation) {
    PlayLoopControl(*puppet, "wave");
    // The nod takes 0.5 s, or 30 frames, on track 1. The endless wave on track 0 must neither hold
    // up the wait nor be replaced.
    EXPECT_NEAR(world.Run(PlayAndWait(*puppet, "nod", 1)), 31, 1);
    EXPECT_EQ(Current()->Animation().Name, "wave");
}

TEST_F(RigAnimations, AWaitEndsWhenItsAnimationIsReplacedOrItsRigDestroyed) {
    const RoutineHandle replaced = world.Start(PlayAndWait(*puppet, "wave"));
    // Takes the same track as the wave above, which ends the first wait long before its second is
    // over.
    const RoutineHandle orphaned = world.Start(PlayAndWait(*puppet, "idle a"));
    world.Step();
    EXPECT_TRUE(replaced.IsDone());
    EXPECT_FALSE(orphaned.IsDone());

    puppet->Object().DestroyNow();
    world.Step();
    EXPECT_TRUE(orphaned.IsDone());
}

TEST_F(RigAnimations, AnEndedLoopFinishesItsCycle) {
    const auto loop = PlayLoopControl(*puppet, "wave");
    const RoutineHandle bystander = world.Start(loop.WaitForCompletion());
    // Stops halfway through the third cycle, so ending the loop leaves another 30 frames to play.
    world.StepSeconds(2.5f);
    EXPECT_FALSE(bystander.IsDone());

    EXPECT_NEAR(world.Run(loop.EndAndWaitForCompletion()), 31, 1);
    EXPECT_TRUE(bystander.IsDone());
}

TEST_F(RigAnimations, IdlingPlaysEveryIdleInFullWithShortPauses) {
    const auto idle = MakeIdle();
    idle->Start();
    idle->Stop();
    idle->Start();
    // A repeated start must not set a second idling going, which would cut idles short and break
    // the lower bound below.
    idle->Start();

    std::set<std::string> played;
    for (int i = 0; i < 20; ++i) {
        const PlaybackPtr playback = Current();
        played.insert(playback->Animation().Name);
        // The count covers an idle's 60 frames and the pause after it, so pauses of about 6 to 33
        // frames are accepted.
        EXPECT_THAT(world.StepUntil([&] { return playback->HasEnded(); }),
                    testing::AllOf(testing::Ge(66), testing::Le(93)));
    }
    EXPECT_THAT(played, ElementsAre("idle a", "idle b"));
}

TEST_F(RigAnimations, NothingFollowsAStopDuringAnIdleOrItsPause) {
    // The first delay falls within the 1 s idle, the second into the pause after it.
    for (const float delay : {0.5f, 1.05f}) {
        const auto idle = MakeIdle();
        idle->Start();
        const PlaybackPtr first = Current();
        world.StepSeconds(delay);
        idle->Stop();
        world.StepSeconds(3);
        EXPECT_EQ(Current(), first) << delay;
    }
}

TEST_F(RigAnimations, IdlingEndsWithoutAnimationsOrWithoutItsOwner) {
    MakeIdle("dance")->Start();
    EXPECT_EQ(world->GetScheduler().RunningCount(), 0);

    MakeIdle()->Start();
    puppet->Object().Destroy();
    world.Step(3);
    EXPECT_EQ(world->GetScheduler().RunningCount(), 0);
}

TEST(Direction, DiagonalsBelongToTheSides) {
    // The deviation is the angle in degrees from the chosen direction: for (2, -1) it is the
    // arctangent of 1/2, or 26.565.
    const struct {
        Vec2 way;
        Direction direction;
        float deviation;
    } cases[] = {
        {{1, 0}, Direction::Right, 0},        {{1, 1}, Direction::Right, 45},
        {{-1, 1}, Direction::Up, 45},         {{-1, -1}, Direction::Left, 45},
        {{1, -1}, Direction::Right, 45},      {{0, -1}, Direction::Down, 0},
        {{2, -1}, Direction::Right, 26.565f}, {{1, 2}, Direction::Up, 26.565f},
    };
    for (const auto& [way, direction, deviation] : cases) {
        const Heading heading = GetDirection({3, 4}, Vec2(3, 4) + way);
        EXPECT_EQ(heading.Direction, direction) << way.x << ", " << way.y;
        EXPECT_NEAR(heading.Deviation(), deviation, 0.001f) << way.x << ", " << way.y;
    }
}

} // namespace
} // namespace ovelin::test
