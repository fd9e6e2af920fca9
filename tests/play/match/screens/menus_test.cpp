/*
 * Plays matches in a simulated game and checks the pause menu, the success menu and the menus at
 * the end of a chapter by what can be seen, tapped and heard. Some helpers let time pass before
 * they read anything, so a check through them also moves the game on, by half a second for a
 * picture and three seconds for the music. Win carries a level as far as its success menu, and the
 * tests tap on from there. The test of the last puzzle opens that menu directly instead, in a
 * campaign with a single level.
 */
#include <algorithm>

#include <gmock/gmock.h>

#include "campaign/loading/scene_loader.h"
#include "campaign/options/options_popup.h"
#include "campaign/progress/campaign_interface.h"
#include "campaign/social/sharing.h"
#include "engine/audio/audio_device.h"
#include "engine/audio/audio_source.h"
#include "engine/render/sprites/sprite.h"
#include "foundation/screens/screen_navigator.h"
#include "foundation/sounds/ovelin_sounds.h"
#include "match/screens/game_over/sp_success_puzzle_game_over_menu.h"
#include "match/screens/in_game/in_game_menu_view.h"
#include "match/screens/pause/pause_button.h"
#include "play/match/played_level.h"
#include "support/project_root.h"

namespace ovelin::test {
namespace {

using foundation::OvelinSounds;

// Half a second passes first, so that the tap before it can take effect. The object has to exist
// and show a picture, for both are used unchecked.
std::string PictureOf(PlayedLevel& game, std::string_view name) {
    game.StepSeconds(0.5f);
    return game.Find(name)->RequireComponent<Image>().Picture->Name();
}

/// Null while no clip whose name begins so is playing.
const AudioSource* Playing(PlayedLevel& game, std::string_view clip) {
    const auto sources = game->Get<AudioDevice>().PlayingSources();
    // Clips are compared by the start of their names, so "Music" finds the music of whichever
    // chapter is playing. The first match is taken when several play.
    const auto found = std::ranges::find_if(sources, [clip](const AudioSource* source) {
        return source->PlayingClip()->Name().starts_with(clip);
    });
    return found == sources.end() ? nullptr : *found;
}

// 0 means that no music plays at all, so a check for exactly 1 also proves that there is music.
float MusicPitch(PlayedLevel& game) {
    game.StepSeconds(3);
    const AudioSource* music = Playing(game, "Music");
    return music ? music->Pitch : 0;
}

// The seconds after the winning moves give the success menu time to arrive before a caller looks
// for its buttons.
void Win(PlayedLevel& game, const char* level) {
    game.OpenLevel(level);
    game.Play(PlayedLevel::SleeperWin);
    game.StepSeconds(1.5f);
}

TEST(PauseMenuThreads, ThePauseButtonOpensAndClosesItAgainAndAgain) {
    PlayedLevel game("Sleeper");
    game.Get<OvelinSounds>()->PlayChapterMusic(1);
    // The later checks compare with this normal pitch, so the test stops here if the music is
    // silent or already altered.
    ASSERT_FLOAT_EQ(MusicPitch(game), 1);
    game.Get<match::InGameMenuView>()->SocketHintButton->Object().SetActive(false);
    // The second round shows that closing the menu leaves nothing behind that would keep it from
    // opening again.
    for (int time = 0; time < 2; ++time) {
        game.TapButton("Pause");
        EXPECT_EQ(PictureOf(game, "Pause"), "ResumeFace");
        EXPECT_TRUE(game.CanTap("Repeat"));
        EXPECT_FALSE(game.CanTap("Mode"));
        EXPECT_LT(MusicPitch(game), 1);

        game.TapButton("Pause");
        EXPECT_EQ(PictureOf(game, "Pause"), "PauseFace");
        EXPECT_FALSE(game.Find("SpPauseMenuView"));
        EXPECT_TRUE(game.CanTap("Hint"));
        EXPECT_FLOAT_EQ(MusicPitch(game), 1);
    }

    game.TapButton("Pause");
    game.Use("Repeat");
    EXPECT_FLOAT_EQ(MusicPitch(game), 1);
    // Inactive views are counted too, so a former button that was merely hidden by the restart
    // would be noticed.
    EXPECT_EQ(game->GetScenes().FindComponents<match::PauseButtonView>(Inactive::Include).size(),
              1U);
}

TEST(PauseMenuThreads, ItsSwitchesMuteAndRemember) {
    PlayedLevel game("Sleeper");
    const auto sounds = game.Get<OvelinSounds>();
    game.TapButton("Pause");
    game.TapButton("Content/Music");
    EXPECT_TRUE(sounds->IsMusicMuted());
    EXPECT_FALSE(sounds->IsSoundsMuted());

    // The first tap closes the menu and the second opens it anew, so the icons below have to come
    // from the remembered settings.
    game.TapButton("Pause");
    game.TapButton("Pause");
    EXPECT_EQ(PictureOf(game, "Music/Icon"), "IconMusicOff");
    EXPECT_EQ(PictureOf(game, "Sounds/Icon"), "IconSoundOn");
    // Music goes from muted back to audible while sounds go the other way, which shows that the
    // two switches do not affect each other.
    game.TapButton("Content/Music");
    game.TapButton("Content/Sounds");
    EXPECT_FALSE(sounds->IsMusicMuted());
    EXPECT_TRUE(sounds->IsSoundsMuted());
}

TEST(PauseMenuThreads, OffersSharingOnlyWhereItIsAvailable) {
    for (const bool isAvailable : {true, false}) {
        PlayedLevel game("Sleeper");
        const auto sharing = game.Get<campaign::Sharing>();
        // This is set before the menu is opened, so that the menu finds it in place.
        sharing->IsAvalible = isAvailable;
        game.TapButton("Pause");
        game.StepSeconds(0.5f);
        ASSERT_EQ(game.CanTap("Share"), isAvailable);
        if (!isAvailable) continue;

        game.TapButton("Share");
        game.StepSeconds(0.5f);
        EXPECT_THAT(game.ShownTexts(), testing::Contains("Copied to the clipboard"));
    }
}

TEST(PauseMenuThreads, LeavingWinsOverARestartInEitherOrder) {
    for (const auto& [first, second] : {std::pair("ToLab", "Repeat"), {"Repeat", "ToLab"}}) {
        PlayedLevel game("Sleeper");
        game.TapButton("Pause");
        game.TapButton(first);
        // The second button is tapped by its position with no wait after the first, while the
        // first choice is still being carried out.
        game.Tap(ScreenCenterOf(*game.Find(second)));
        game.StepSeconds(5);
        EXPECT_EQ(game.LoadedScene(), campaign::SceneLoader::MainMenuScene);
        // With "Repeat" first, the restart is counted although the game still ends in the main
        // menu. With "ToLab" first, the late "Repeat" counts nothing. The std::string makes this a
        // comparison of characters and not of pointers.
        EXPECT_EQ(game.Statistics().Restarts, first == std::string("Repeat") ? 1 : 0);
    }
}

TEST(SuccessMenuThreads, SparklesUntilAnyButtonIsPressed) {
    PlayedLevel game("Sleeper");
    for (const char* button : {"PlayAgain", "NextLevel", "ToLab"}) {
        SCOPED_TRACE(button);
        Win(game, PlayedLevel::First);
        EXPECT_TRUE(Playing(game, "SoundSparkle"));
        game.TapButton(button);
        game.StepSeconds(0.28f);
        EXPECT_FALSE(Playing(game, "SoundSparkle"));
    }
}

TEST(SuccessMenuThreads, TheLastPuzzleOfAChapterHasNoNextLevel) {
    // One level in one chapter is both the first and the last, so nothing can follow it. Its asset
    // is keyed by the path without the leading folder, as "Levels/A.scene" is for
    // "Assets/Levels/A.scene".
    const std::string only = PlayedLevel::First;
    const std::string puzzle = ReadFile(ProjectRoot() / "tests/Assets/Levels/Match/Puzzle.scene");
    RunningGame game(
        {.ExtraAssets = {{only.substr(only.find('/') + 1), puzzle}}, .Levels = {{only}}});
    game.OpenLevel(only);
    // The opened level is reached as the last child of the game's scope, and the navigator through
    // that level's first child.
    const Scope& level = *game.Resolve<Scope>()->Children().back();
    level.Children()
        .at(0)
        ->Resolve<foundation::ScreenNavigator>()
        ->NavigateTo<match::SpSuccessPuzzleGameOverMenu>(
            foundation::ScreenNavigator::Mode::DestroyPrevious);
    game.StepSeconds(1);

    EXPECT_TRUE(game.CanTap("PlayAgain"));
    EXPECT_FALSE(game.CanTap("NextLevel"));
}

TEST(ChapterMenusThreads, KnowWhatIsLeftToPlayAndEndInTheCredits) {
    // The order of the steps matters, as progress adds up. After Hard there are still levels left,
    // so "MoreLevels" is shown, and after NextHard the same place says "NoMoreLevels".
    const struct {
        const char* Level;
        std::vector<const char*> Shown;
        std::vector<const char*> Hidden;
    } steps[] = {
        {PlayedLevel::Second, {"ToNextChapter", "ToHardLevels"}, {}},
        {PlayedLevel::Hard, {"Chapters/1", "MoreLevels"}, {"Chapters/2", "NoMoreLevels"}},
        {PlayedLevel::NextChapter, {"ToHardLevels"}, {"ToNextChapter"}},
        {PlayedLevel::NextHard, {"Chapters/2", "NoMoreLevels"}, {"Chapters/1", "MoreLevels"}},
    };
    PlayedLevel game("Sleeper");
    Win(game, PlayedLevel::First);
    for (const auto& [level, shown, hidden] : steps) {
        SCOPED_TRACE(level);
        Win(game, level);
        for (const char* name : shown) EXPECT_TRUE(game.Find(name)) << name;
        for (const char* name : hidden) EXPECT_FALSE(game.Find(name)) << name;
        // A remembered level would decide which tile the level browser opens at, so none may
        // remain once a chapter menu has come up.
        EXPECT_FALSE(game.Resolve<campaign::ICampaign>()->LastPlayedLevelInSession);
    }

    game.TapButton("ToCredits");
    game.FinishLoading();
    const auto* options = game->GetScenes().FindComponent<campaign::OptionsPopup>();
    EXPECT_TRUE(options->CreditsAnimator->GetFlag("Show"));
}

} // namespace
} // namespace ovelin::test
