/*
 * Starts single levels without a campaign and checks that they can be played, left and found by
 * differently written paths. Each case runs in a game of its own, so nothing is carried over from
 * the one before. WorkingFolder changes the folder of the whole process while a level is being
 * started, because relative names are looked up from there. The last test covers a name that leads
 * nowhere and a scene that is no level.
 */
#include <gmock/gmock.h>

#include "app/game.h"
#include "board/camera/match_camera.h"
#include "board/sockets/socket_view.h"
#include "campaign/statistics/game_statistics.h"
#include "engine/platform/window.h"
#include "engine/render/camera.h"
#include "match/screens/game_over/sp_success_game_over_menu.h"
#include "match/screens/in_game/in_game_menu_view.h"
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
    // The numbers are positions in the list of socket views. They work in pairs, a cell and then
    // its destination: 0 to 2, then 2 to 3, which makes the two moves counted below.
    for (const int id : {0, 2, 2, 3}) {
        const Vec3 center = scenes.FindComponents<board::SocketView>().at(id)->Center();
        game.Tap(
            scenes.FindComponent<board::MatchCamera>()->GetCamera().WorldToScreenPoint(center));
        game.StepSeconds(2);
    }
    const auto counters = campaign::GameStatistics::GetStatistics().LevelStatistics.at(0);
    // A level outside of any campaign is recorded under chapter -1.
    EXPECT_EQ(counters.ChapterNumber, -1);
    EXPECT_EQ(counters.Moves, 2);

    const auto* menu = scenes.FindComponent<match::SpSuccessGameOverMenuView>();
    ASSERT_TRUE(menu);
    // There is no main menu to go back to here, so the button that otherwise leads there asks the
    // window to close.
    game.Tap(ScreenCenterOf(menu->ToLabButton->Object()));
    EXPECT_TRUE(game->Get<Window>().IsCloseRequested());
}

/// Works in another folder for as long as it lives.
class WorkingFolder {
public:
    // The former folder is stored before the change. If the change throws, the destructor does not
    // run, and the process is still where it was.
    explicit WorkingFolder(const std::filesystem::path& folder)
        : _previous(std::filesystem::current_path()) {
        std::filesystem::current_path(folder);
    }
    // A copy would put the folder back a second time, at the end of its own life.
    WorkingFolder(const WorkingFolder&) = delete;
    WorkingFolder& operator=(const WorkingFolder&) = delete;
    ~WorkingFolder() { std::filesystem::current_path(_previous); }

private:
    std::filesystem::path _previous;
};

TEST(StandAloneLevel, PlaysTheLessonOfATrainingLevelHoweverItsFileIsNamed) {
    const std::filesystem::path levels = ProjectRoot() / "Assets/Levels";
    const TempFolder elsewhere;
    // The copy has the same content but lies outside of the levels, so it shows that the lesson
    // goes by where the file is.
    std::filesystem::copy(levels / "Part_1.1_Sleep_All/Level0.scene", elsewhere.Path());
    // The cases with a lesson all reach the same file. From Part_1.3_All, for example,
    // "../Part_1.1_Sleep_All/Level0" goes up one folder and down again, and it also lacks the
    // extension.
    const struct {
        std::filesystem::path Folder;
        std::string Scene;
        bool HasLesson;
    } cases[] = {
        {ProjectRoot(), "./Assets/Levels/Part_1.1_Sleep_All/Level0.scene", true},
        {levels, "./Part_1.1_Sleep_All/Level0.scene", true},
        {levels / "Part_1.3_All", "../Part_1.1_Sleep_All/Level0", true},
        {elsewhere.Path(), levels / "Part_1.2_Sleep_Paint/../Part_1.1_Sleep_All/Level0.scene",
         true},
        {ProjectRoot(), "Assets/Levels/Part_1.1_Sleep_All/Level0", true},
        {elsewhere.Path(), "./Level0.scene", false},
        {ProjectRoot(), elsewhere.Path() / "Level0", false},
    };
    for (const auto& [folder, scene, hasLesson] : cases) {
        SCOPED_TRACE(scene);
        TestGame game({.Size = {320, 180}});
        {
            // The former folder is back as soon as the level has been started, so the steps below
            // run outside of the case's folder.
            const WorkingFolder working(folder);
            app::StartLevel(*game, scene);
        }
        game.StepSeconds(2);
        // The training takes the controls away, to bring them back one by one.
        const auto* menu = game->GetScenes().FindComponent<match::InGameMenuView>();
        ASSERT_TRUE(menu);
        EXPECT_EQ(menu->ModeButton->Object().IsActiveSelf(), !hasLesson);
        // Finding a lesson must be silent, and lacking one must give exactly one warning.
        const auto warnings = game.TakeWarnings();
        if (hasLesson) EXPECT_THAT(warnings, testing::IsEmpty());
        else EXPECT_THAT(warnings, testing::ElementsAre(HasSubstr("without a lesson")));
    }
}

TEST(StandAloneLevel, MayBeAnyFileButMustBeALevel) {
    // Gives the message of the error that starting the scene throws, or "nothing was thrown" when
    // it starts.
    const auto errorOf = [](const std::string& scene) {
        TestGame game({.Size = {320, 180}});
        return ErrorOf([&] { app::StartLevel(*game, scene); });
    };
    EXPECT_EQ(errorOf(ProjectRoot() / "tests/Assets/Levels/Match/Duel.scene"),
              "nothing was thrown");
    // The message names the file that was looked for, with the extension added to the given name.
    EXPECT_THAT(errorOf("Assets/Nowhere"), HasSubstr(R"(no scene "Assets/Nowhere.scene")"));
    EXPECT_THAT(errorOf("Assets/Levels/Pebbles"), HasSubstr("Pebbles.scene: a level has one"));
}

} // namespace
} // namespace ovelin::test
