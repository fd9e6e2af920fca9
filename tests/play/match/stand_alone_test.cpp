#include <gmock/gmock.h>

#include "app/game.h"
#include "board/camera/match_camera.h"
#include "board/sockets/socket_view.h"
#include "campaign/statistics/game_statistics.h"
#include "engine/platform/window.h"
#include "engine/render/camera.h"
#include "match/screens/game_over/sp_success_game_over_menu.h"
#include "support/play/running_game.h"
#include "support/project_root.h"

namespace ovelin::test {
namespace {

using testing::HasSubstr;

TEST(StandAloneLevelThreads, IsPlayedWithoutACampaignAndClosesTheWindowWhenItIsLeft) {
    TestGame game({.Size = {480, 270}});
    app::StartLevel(*game, "Assets/Levels/Match/Paint");
    game.StepSeconds(2);

    const Scenes& scenes = game->GetScenes();
    for (const int id : {0, 2, 2, 3}) {
        const Vec3 center = scenes.FindComponents<board::SocketView>().at(id)->Center();
        game.Tap(
            scenes.FindComponent<board::MatchCamera>()->GetCamera().WorldToScreenPoint(center));
        game.StepSeconds(2);
    }
    const auto counters = campaign::GameStatistics::GetStatistics().LevelStatistics.at(0);
    EXPECT_EQ(counters.ChapterNumber, -1);
    EXPECT_EQ(counters.Moves, 2);

    const auto* menu = scenes.FindComponent<match::SpSuccessGameOverMenuView>();
    ASSERT_TRUE(menu);
    game.Tap(ScreenCenterOf(menu->ToLabButton->Object()));
    EXPECT_TRUE(game->Get<Window>().IsCloseRequested());
}

TEST(StandAloneLevel, MayBeAnyFileButMustBeALevel) {
    const auto errorOf = [](const std::string& scene) {
        TestGame game({.Size = {320, 180}});
        return ErrorOf([&] { app::StartLevel(*game, scene); });
    };
    EXPECT_EQ(errorOf(ProjectRoot() / "tests/Assets/Levels/Match/Duel.scene"),
              "nothing was thrown");
    EXPECT_THAT(errorOf("Assets/Nowhere"), HasSubstr(R"(no scene "Assets/Nowhere.scene")"));
    EXPECT_THAT(errorOf("Assets/Levels/Pebbles"), HasSubstr("Pebbles.scene: a level has one"));
}

} // namespace
} // namespace ovelin::test
