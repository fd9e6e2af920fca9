/*
 * Starts whole games and follows them to the main menu: on a first run, on a second run over the
 * same data folder, and with saved texts that cannot be parsed.
 */
#include <gmock/gmock.h>

#include "campaign/loading/scene_loader.h"
#include "campaign/progress/campaign.h"
#include "engine/platform/device.h"
#include "engine/platform/preferences/preferences.h"
#include "support/play/running_game.h"

namespace ovelin::test {
namespace {

TEST(StartUp, AsksForTheLanguageOnceAndGoesOnToTheMenu) {
    // Outlives both games. The inner block destroys the first game before the second opens the
    // same folder.
    const TempFolder data;
    {
        RunningGame game({.DataFolder = data.Path(), .Language = {}});
        game->Get<Device>().Language = SystemLanguage::Finnish;
        game.StepSeconds(5);
        EXPECT_EQ(game.LoadedScene(), "");
        game.TapButton("Panel/Close");
        game.FinishLoading();
        EXPECT_EQ(game.LoadedScene(), campaign::SceneLoader::MainMenuScene);
        EXPECT_EQ(game->Get<Preferences>().GetString("Language"), "English");
    }
    RunningGame again({.DataFolder = data.Path(), .Language = {}});
    // No button is tapped this time, so loading can finish only if the stored language spares the
    // question.
    again.FinishLoading();
    EXPECT_FALSE(again.Find("__Logo"));
    EXPECT_NEAR(again->GetClock().Time, 4.2, 0.3) << "the logo shows for three seconds";
}

TEST(StartUp, GoesOnPastDamagedSaves) {
    RunningGame game;
    auto& store = game->Get<Preferences>();
    // Written before the first frame that the test steps, so that loading meets both broken texts;
    // each accounts for one error.
    store.SetString(campaign::Campaign::Key, "{");
    store.SetString("Ovelin_Achievement_State_OvelinLord", "{");
    game.FinishLoading();
    EXPECT_EQ(game.TakeErrors().size(), 2);
    EXPECT_TRUE(game.CanTap("Start"));
}

} // namespace
} // namespace ovelin::test
