/*
 * Checks that an achievement opens once, when its conditions are met, and that an unknown kind is
 * refused.
 */
#include <gtest/gtest.h>

#include "engine/core/error.h"
#include "rules/achievements/achievement_controller.h"
#include "support/rules/rules_game.h"

namespace ovelin::test {
namespace {

using namespace rules;

TEST(AchievementController, OpensAKnownKindOnceItsConditionsAreMet) {
    RulesGame game("0 . . 1", Battle());
    AchievementController controller;
    int openings = 0;
    controller.AchievementOpened().AddListener([&openings](const IAchievement&) { ++openings; });

    PerfectWin win(*game.Game);
    controller.TryAdd(win);
    EXPECT_FALSE(controller.AllAchievements().front().IsOpened);

    win.SetConditionsMet(true);
    controller.TryAdd(win);
    // Adding a win that is already open must not notify the listener again, so `openings` stays at
    // 1.
    controller.TryAdd(win);
    EXPECT_TRUE(controller.AllAchievements().front().IsOpened);
    EXPECT_EQ(openings, 1);

    // Its conditions are met, so the refusal can only come from its kind.
    struct Unknown final : IAchievement {
        bool AreConditionsMet() const override { return true; }
    };
    EXPECT_THROW(controller.TryAdd(Unknown()), InvalidOperationError);
}

} // namespace
} // namespace ovelin::test
