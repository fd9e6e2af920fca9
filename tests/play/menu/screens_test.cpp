/*
 * Brings up single screens inside a running menu game and checks what they show and how they
 * answer to taps. FeedbackMenu and InitialGreetingEvent are registered by WithScreen and then
 * created through the ViewModelFactory, the details screen is found in the loaded menu scene, and
 * the tables are built from inline JSON.
 */
#include <gmock/gmock.h>

#include "campaign/menu/details_screen.h"
#include "campaign/menu/initial_greeting_event.h"
#include "campaign/menu/tables/tables_container.h"
#include "campaign/statistics/feedback_menu.h"
#include "campaign/statistics/game_statistics.h"
#include "foundation/screens/view_model_factory.h"
#include "play/menu/menu_game.h"

namespace ovelin::test {
namespace {

using namespace campaign;

// Gives settings whose Replace hook registers T in the container; the tests then ask the
// ViewModelFactory to create it.
template <class T>
PlaySettings WithScreen() {
    return {.Replace = [](ContainerBuilder& builder) { builder.Register<T>(); }};
}

TEST(FeedbackMenu, SendsOnlyWhatIsNotBlankAndCancelsToTheMenu) {
    MenuGame game(WithScreen<FeedbackMenu>());
    // Leaves the menu first, so that the last expectation can hold only if Cancel really changes
    // the scene.
    game.OpenLevel(LevelPath(1, 1));
    game.Resolve<foundation::ViewModelFactory>()->Create<FeedbackMenu>();

    game.TapButton("TextBox");
    // The two spaces stay in the box and "Fun" is added after them, so the text sent is "  Fun":
    // blanks alone block sending, but they are not trimmed.
    game.Type("  ");
    game.Step();
    EXPECT_FALSE(game.CanTap("Send"));
    game.Type("Fun");
    game.TapButton("Send");
    EXPECT_TRUE(game.Resolve<ICampaign>()->HasFeedback());
    EXPECT_EQ(GameStatistics::GetStatistics().ArbitraryData, R"({"Feedbacks":["","  Fun"]})");

    game.TapButton("Cancel");
    game.FinishLoading();
    EXPECT_EQ(game.LoadedScene(), SceneLoader::MainMenuScene);
}

TEST(InitialGreeting, GoesAwayAtItsButton) {
    MenuGame game(WithScreen<InitialGreetingEvent>());
    game.Resolve<foundation::ViewModelFactory>()->Create<InitialGreetingEvent>();
    game.TapButton("Ok");
    EXPECT_FALSE(game.Find("InitialGreetingView"));
}

TEST(DetailsScreen, ShowsALevelsModeGoalAndLimit) {
    MenuGame game;
    auto& details = *game->GetScenes().FindComponent<DetailsScreen>();
    const auto level = game.Resolve<ICampaign>()->TryGetChapter(1)->GetLevels().front();

    // This call returns work that Run has to drive to its end, unlike the two calls after it,
    // which act at once.
    game.Run(details.InvalidateDetailsScreen(level));
    details.InvalidateGoalIcon(rules::GameGoal::PaintSockets, rules::GameMode::Puzzle);
    // The empty limit leaves the actions unlimited, which shows the infinity icon; the later one
    // with three actions replaces it with bullets.
    details.InvalidateActionsLimit({}, *level);
    EXPECT_TRUE(game.Find("Details/Battle"));
    EXPECT_TRUE(game.Find("Goal/PuzzlePaintGoalIcon"));
    EXPECT_TRUE(game.Find("Actions/InfinityIcon"));

    details.InvalidateActionsLimit({.ActionsLimit = 3, .IsActionsLimited = true}, *level);
    game.Step();
    EXPECT_FALSE(game.Find("Actions/InfinityIcon"));
    EXPECT_TRUE(game.Find("GoodBullet"));

    // A null level clears the screen, so neither the mode nor the bullets may be left.
    game.Run(details.InvalidateDetailsScreen(nullptr));
    game.Step();
    EXPECT_FALSE(game.Find("Details/Battle") || game.Find("GoodBullet"));
}

TEST(Tables, LieSideBySideAndTheirTogglesMoveTheCamera) {
    const TestWorld::Files table = {{"Page.template", R"({"components": {
        "Canvas": {}, "CanvasScaler": {}, "Toggle": {}, "Table": {"Toggle": "."}}})"}};
    MenuGame game({.Size = {640, 480}, .ExtraAssets = table});
    SceneObject& room = game.Make(R"({"children": [
        {"name": "Eye", "components": {"Camera": {"OrthographicSize": 3.84}}},
        {"name": "Surface", "components": {"Canvas": {}, "CanvasScaler": {}}},
        {"name": "Tables", "children": [{"template": "Page"}, {"name": "Second", "template": "Page"}],
         "components": {"TablesContainer":
            {"Camera": "../Eye", "TableSurfaceCanvas": "../Surface", "Offset": 76}}}]})");
    game.StepSeconds(0.5f);
    EXPECT_NEAR(RectTransform::Of(*room.Find("Surface")).Size().x, 4400, 0.1);

    // Sets the toggle directly instead of tapping it, then gives the camera half a second to
    // arrive.
    room.Find("Tables/Second")->RequireComponent<Toggle>().SetIsOn(true);
    game.StepSeconds(0.5f);
    // With 3.84 as half the height, a 640 by 480 view is 7.68 high and 10.24 wide. The offset of
    // 76, taken as 0.76, brings the distance between two tables to 11.
    EXPECT_NEAR(room.Find("Eye")->GetTransform().Position().x, 11, 0.01);
}

} // namespace
} // namespace ovelin::test
