/*
 * Plays from the very first start through two won levels, then starts a second game on the same
 * data folder. Progress, language and the muted music have to come back from that folder, as the
 * second game is given the same settings and no choices are repeated in it.
 */
#include <gmock/gmock.h>

#include "board/sockets/socket_view.h"
#include "campaign/menu/chapters/slide.h"
#include "engine/platform/device.h"
#include "engine/render/camera.h"
#include "foundation/sounds/ovelin_sounds.h"
#include "play/menu/menu_game.h"
#include "support/project_root.h"

namespace ovelin::test {
namespace {

using testing::IsSupersetOf;

/// Three real matches, each against one sleeper at the far end of a row.
PlaySettings ShortCampaign(const TempFolder& data) {
    // The language is left open, so that the first start asks for it.
    PlaySettings settings{.DataFolder = data.Path(),
                          .Levels = {{LevelPath(1, 1), LevelPath(1, 2), LevelPath(1, 3)}},
                          .Language = std::nullopt};
    for (const std::string& path : *settings.Levels) {
        // Scenes are keyed without the leading folder, so
        // "Assets/Levels/Part_1.1_Test/Level1.scene" becomes "Levels/Part_1.1_Test/Level1.scene".
        settings.ExtraAssets[path.substr(path.find('/') + 1)] =
            ReadFile(ProjectRoot() / "tests/Assets/Levels/Match/Sleeper.scene");
    }
    return settings;
}

void TapSocket(RunningGame& game, int id) {
    const Scenes& scenes = game->GetScenes();
    const auto& camera = scenes.FindWithTag("MatchCamera")->RequireComponent<Camera>();
    for (const auto* socket : scenes.FindComponents<board::SocketView>()) {
        // Sockets are matched by their id and not by their place in the list. Nothing is tapped
        // when no socket has the id.
        if (socket->SocketId == id) return game.Tap(camera.WorldToScreenPoint(socket->Center()));
    }
}

void WinWithTwoJumps(RunningGame& game) {
    game.FinishLoading();
    // The cell goes from 0 to 2 and then from 2 to 4, with three seconds after each jump for it to
    // be carried out.
    for (const int from : {0, 2}) {
        TapSocket(game, from);
        TapSocket(game, from + 2);
        game.StepSeconds(3);
    }
}

TEST(Journey, FromTheFirstStartThroughTwoLevelsIsKeptForTheNextStart) {
    const TempFolder data;
    {
        // The block ends this game before the next one opens the same folder.
        RunningGame game(ShortCampaign(data));
        // The device speaks neither English nor German, and it says the same at the second start.
        // The German texts there can therefore come only from the stored choice.
        game->Get<Device>().Language = SystemLanguage::Finnish;
        game.TapButton("German");
        game.TapButton("Close");
        game.FinishLoading();

        game.TapButton("Settings");
        game.TapButton("Music");
        game.TapButton("Close");
        game.TapButton("Start");
        WinWithTwoJumps(game);
        game.TapButton("NextLevel");
        WinWithTwoJumps(game);
        EXPECT_EQ(game.LoadedScene(), LevelPath(1, 2));
        game.TapButton("ToLab");
        game.FinishLoading();
        EXPECT_THAT(game.ShownTexts(), testing::Contains("2/3"));
    }

    RunningGame again(ShortCampaign(data));
    again->Get<Device>().Language = SystemLanguage::Finnish;
    again.FinishLoading();
    EXPECT_TRUE(again.Find("Tile1.2/Petri/Reward"));
    // Two levels are won, so the third is the next to play.
    EXPECT_TRUE(again.Find("Tile1.3")->RequireComponent<campaign::Slide>().IsSelected());
    EXPECT_TRUE(again.Resolve<foundation::OvelinSounds>()->IsMusicMuted());
    EXPECT_FALSE(again.Resolve<foundation::OvelinSounds>()->IsSoundsMuted());

    again.TapButton("Settings");
    again.TapButton("Panel/Achievements");
    again.StepSeconds(0.5f);
    EXPECT_THAT(again.ShownTexts(), IsSupersetOf({"Erfolge", "2/19"}));
}

} // namespace
} // namespace ovelin::test
