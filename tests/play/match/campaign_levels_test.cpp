#include <gtest/gtest.h>

#include "match/game_over/verdict.h"
#include "match/hints/hinter.h"
#include "match/match_root.h"
#include "play/match/played_level.h"
#include "rules/strategies/game_strategy.h"

namespace ovelin::test {
namespace {

// The level tool proves this of a game without views. Here the cells take their time to move, which
// must not change the computer's replies.
TEST(CampaignLevels, AreWonByTheirHints) {
    constexpr int mostHints = 100;
    PlayedLevel game(PlaySettings{.Size = {480, 270}});
    int played = 0;

    for (const std::string& path : game->GetScenes().BuildList()) {
        if (!path.starts_with("Assets/Levels/Part_")) continue;
        game.OpenLevel(path);
        const rules::LevelVariant level = game.Get<match::MatchRoot>()->SelectedVariant;
        if (level.GameMode == rules::GameMode::Train) continue;

        for (int hints = 0; hints < mostHints && !game.Game().IsOver(); ++hints) {
            game.Get<match::Hinter>()->Hint();
            game.Settle();
        }
        EXPECT_TRUE(match::IsWon(game.Game().Field(), *game.Get<rules::IGameStrategy>(), level))
            << path;
        ++played;
    }
    EXPECT_GT(played, 0);
}

} // namespace
} // namespace ovelin::test
