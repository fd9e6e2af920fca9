/*
 * Plays a level through the container's registrations alone. The field is filled from the loaded
 * scene, an executor that finishes routines on the spot takes the place of frames, and the search
 * chooses the moves of both rounds. The final board and the end of the match are then compared
 * with what is expected.
 */
#include <gtest/gtest.h>

#include "app/game.h"
#include "app/registration/game_registration.h"
#include "engine/container/container_builder.h"
#include "match/match_root.h"
#include "match/setup/game_field_initializer.h"
#include "rules/search/best_actions_calculator.h"
#include "support/boards/board_text.h"
#include "support/game/test_game.h"

namespace ovelin::test {
namespace {

TEST(GameRegistration, GivesAGameThatIsSearchedAndPlayedWithoutViewsOrFrames) {
    TestGame world({.Size = {64, 36}});
    app::StartLevel(*world, "Assets/Levels/Match/Paint");
    const auto& instantly = foundation::DefaultExecutor::Instance;

    ContainerBuilder builder;
    builder.RegisterInstance(Share(*world->GetScenes().FindComponent<match::MatchRoot>()));
    app::GameRegistration::RegisterGame(builder, instantly);
    const auto scope = builder.Build();
    scope->Resolve<match::GameFieldInitializer>()->CreateFromScene(/*withAppearAnimation=*/false);

    rules::IGame& game = *scope->Resolve<rules::IGame>();
    // The field was filled without a move being played, so the possible actions are invalidated
    // before the first search.
    game.Field().CurrentPlayer().InvalidatePossibleActions(game.Field(), true);
    for (int round = 0; round < 2; ++round) {
        const auto turn = scope->Resolve<rules::BestActionsCalculator>()->Calculate(0, game);
        // The move has to be finished here, as the next round searches the board that it leaves.
        static_cast<void>(instantly.Execute(game.PerformAction(turn.at(0))));
    }
    EXPECT_EQ(BoardText(game.Field()), ". . 0 0 . . z1");
    EXPECT_TRUE(game.IsOver());
    scope->Dispose();
}

} // namespace
} // namespace ovelin::test
