/*
 * Checks the small tools beneath the peers one at a time: wait tokens and their chains, the
 * polling timer, and the limits on a host's parameters. Time moves only when a test steps its
 * world, so expiry can be pinned down to the frame.
 */
#include <gtest/gtest.h>

#include "multiplayer/peers/quil_host.h"
#include "multiplayer/peers/tools/continuations.h"
#include "multiplayer/peers/tools/validate.h"
#include "support/test_world.h"

namespace ovelin::test {
namespace {

using namespace multiplayer;

auto MakeToken(float timeout) {
    return std::make_shared<WaitTokenSource<int>>(timeout);
}

TEST(PeerWaitToken, ExpiresOnlyWhenTickedAndCanStillBeReleased) {
    TestWorld world;
    const auto ignored = MakeToken(2);
    const auto awaited = MakeToken(2);
    const RoutineHandle wait = world.Start(awaited->Token().WaitHandle());

    // The two seconds are over after this step, yet the token stays locked until it is next
    // ticked, and the routine waiting on it ends one frame later still.
    world->Step(2);
    EXPECT_EQ(ErrorOf([&] { awaited->GetResult(); }), "WaitTokenSource is locked");
    world.Step();
    EXPECT_EQ(awaited->GetResult(), std::nullopt);
    EXPECT_FALSE(wait.IsDone());
    world.Step();
    EXPECT_TRUE(wait.IsDone());
    // Just as much time has passed for this token, but nobody waited on it, so nothing ticked it.
    EXPECT_TRUE(ignored->IsLocked());

    // A late value still replaces the empty result of an expired token.
    awaited->Release(7);
    EXPECT_EQ(awaited->GetResult(), 7);
}

TEST(PeerWaitToken, AChainIsReleasedOnlyWithBothValues) {
    const struct {
        bool isAnswered;
        bool isSet;
        std::optional<int> result;
        float seconds;
    } cases[] = {
        {true, true, 43, 0},
        {true, false, {}, 4},
        {false, true, {}, 4},
    };
    for (const auto& [isAnswered, isSet, result, seconds] : cases) {
        TestWorld world;
        const auto first = MakeToken(1);
        const auto doubled = first->ContinueWithAuto<int>(9, [](int value) { return 2 * value; });
        // With both values the result is 2 * 21 + 1 = 43 at once. If either is missing, the sum
        // runs out after its own 4 seconds, whatever the 1 and 9 seconds of the tokens before it.
        const auto sum = doubled->ContinueWithSemiAuto<int, int>(4, std::plus());
        if (isAnswered) first->Release(21);
        if (isSet) sum->SetParameter(1);

        EXPECT_NEAR(world.Run(sum->Token().WaitHandle()) * TestWorld::FrameTime, seconds, 0.05);
        EXPECT_EQ(sum->GetResult(), result);
        // When the first token expires, the doubled one ends with it, empty, and does not wait out
        // its 9 seconds.
        EXPECT_FALSE(doubled->IsLocked());
        EXPECT_EQ(doubled->HasResult(), isAnswered);
    }
}

TEST(PollingTimer, TicksOnceForEachDelay) {
    TestWorld world;
    PollingTimer timer(5);
    // These steps are exact in binary, so each pair adds up to precisely 5 and the timer ticks on
    // the short steps only.
    for (const float step : {4.875f, 0.125f, 4.875f, 0.125f}) {
        world->Step(step);
        EXPECT_EQ(timer.Tick(), step < 1);
    }
}

TEST(HostParameters, AreCheckedInOrderByTheirSixteenBitUnits) {
    // Nine letters, a space, eight letters and an emoji of two units make exactly 20 units, though
    // far more bytes in UTF-8.
    const std::string twenty = "Компьютер Василисы😀";
    const struct {
        std::string name, type, password, error;
    } cases[] = {
        {twenty, "any", "", "nothing was thrown"},
        {twenty + "!", "", "", "lobbyName length must be no more than 20"},
        {"", "any", "", "lobbyName must not be null"},
        {"Den", std::string(41, 'x'), "", "gameType length must be no more than 40"},
        {"Den", "any", "12345678901", "password length must be no more than 10"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(
            ErrorOf([&] { const QuilHost::HostParameters checked(c.name, c.type, c.password); }),
            c.error);
    }
    // A cut at 19 would split the emoji's pair, so it goes as a whole and 18 units are left.
    EXPECT_EQ(CutToLength(twenty, 19), "Компьютер Василисы");
}

} // namespace
} // namespace ovelin::test
