/*
 * Checks when tweens report their values and where they end, by recording each value passed to the
 * callback while the world is stepped.
 */
#include <algorithm>
#include <vector>

#include <gmock/gmock.h>

#include "foundation/tweens/tween.h"
#include "support/test_world.h"

namespace ovelin::test {
namespace {

using namespace foundation;

struct Tweens : testing::Test {
    std::function<void(float)> Record() {
        return [this](float value) { Values.push_back(value); };
    }

    TestWorld Game;
    std::vector<float> Values;
};

TEST_F(Tweens, BeginAtOnceAndEndExactlyAfterAStepWithoutAnUpdate) {
    // The first value arrives on starting, before any step. Ten steps then add only nine, so one
    // of them passes without an update, and the eleventh lands exactly on 2.
    const RoutineHandle handle = Game.Start(Tween::F::Lerp(0.15f, 2, 5, Record()).ReverseIterate());
    EXPECT_THAT(Values, testing::ElementsAre(5));

    Game.Step(10);
    EXPECT_EQ(Values.size(), 10u);
    EXPECT_GT(Values.back(), 2);

    Game.Step();
    EXPECT_EQ(Values.back(), 2);
    EXPECT_TRUE(handle.IsDone());
}

TEST_F(Tweens, AreSlowedDownBySlowFrames) {
    Game.Start(Tween::F::Lerp(1, 0, 60, Record()).Iterate());
    for (int frame = 0; frame < 3; ++frame) Game->Step(0.1f);
    // By the clock, 0.3 seconds would give 18. Each slow frame counts as only 1/60 of a second,
    // which gives 3.
    EXPECT_NEAR(Values.back(), 3, 1e-3);
}

TEST_F(Tweens, TurnRoundWithinOneStep) {
    const RoutineHandle handle = Game.Start(Tween::F::Lerp(0.15f, 0, 1, Record()).BothWays());
    Game.Step(11);
    // The end of the way out and the start of the way back fall in the same step, so 1 is reported
    // twice.
    EXPECT_THAT(std::vector(Values.begin() + 10, Values.end()), testing::ElementsAre(1, 1));

    EXPECT_EQ(Game.StepUntil([&handle] { return handle.IsDone(); }), 11);
    EXPECT_EQ(Values.back(), 0);
}

TEST_F(Tweens, WithoutADurationAreAtTheirEndThroughout) {
    Game.Run(Tween::F::Lerp(0, 2, 5, Record()).Iterate());
    EXPECT_THAT(Values, testing::ElementsAre(5, 5));
}

TEST_F(Tweens, OvershootForNumbersButNotForVectors) {
    Game.Run(Tween::F::Ease(1, 0, 1, Ease::EaseOutBack, Record()).Iterate());
    EXPECT_NEAR(std::ranges::max(Values), 1.1, 1e-3);

    Values.clear();
    const auto recordY = [this](Vec3 value) { Values.push_back(value.y); };
    Game.Run(Tween::V::Ease(1, Vec3(0), Vec3(0, 4, 0), Ease::EaseOutBack, recordY).Iterate());
    // The same curve passes its end by about a tenth for numbers, but a vector stops at its
    // target.
    EXPECT_EQ(std::ranges::max(Values), 4);
}

} // namespace
} // namespace ovelin::test
