/*
 * Checks that the screens fit: no part of the board may lie under a control, and texts must have
 * room in the languages tried. The first check brings sockets and controls into screen
 * coordinates, the sockets through the match camera and the controls through their canvas, and
 * repeats this for several screen shapes. It runs on a test level and on the campaign's levels.
 */
#include <gtest/gtest.h>

#include "board/camera/match_camera.h"
#include "board/sockets/socket_view.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text/text.h"
#include "foundation/localization/localization_behaviour.h"
#include "play/match/played_level.h"

namespace ovelin::test {
namespace {

/// From 4:3 to 21:9. At 16:10 the camera gives a wide board the least room.
constexpr IVec2 Screens[] = {{320, 240}, {384, 240}, {426, 240}, {560, 240}};

void ExpectBoardClearOfControls(RunningGame& game) {
    for (const IVec2& size : Screens) {
        game.Resize(size);
        // The layout gets a few frames to follow the new size before anything is measured.
        game.Step(3);
        Scenes& scenes = game->GetScenes();
        const Camera& camera = scenes.FindComponent<board::MatchCamera>()->GetCamera();
        for (const board::SocketView* socket : scenes.FindComponents<board::SocketView>()) {
            for (const Vec3& point : socket->TranslatedPoints()) {
                const Vec2 onScreen = camera.WorldToScreenPoint(point);
                for (const char* name : {"Mode", "Hint", "Strip", "Abilities", "Undo", "Pause"}) {
                    SceneObject* control = game.Find(name);
                    // Not every level has all the controls; one without a limit has no strip, for
                    // example.
                    if (!control) continue;
                    const auto corners = RectTransform::Of(*control).WorldCorners();
                    const Canvas& canvas = *control->GetComponentInParent<Canvas>();
                    const Rect covered{canvas.WorldToScreenPoint(corners[0]),
                                       canvas.WorldToScreenPoint(corners[2])};
                    // A failure leaves this function but not its caller, so the loop over the
                    // campaign goes on and reports further levels.
                    ASSERT_FALSE(covered.Contains(onScreen))
                        << "socket " << socket->SocketId << " is under " << name << " at width "
                        << size.x;
                }
            }
        }
    }
}

TEST(MatchLayoutThreads, TheUsualMarginKeepsTheWidestBoardClearOfTheControls) {
    PlayedLevel game("Widest");
    ExpectBoardClearOfControls(game);
}

TEST(MatchLayoutThreads, NoLevelOfTheCampaignLiesUnderAControl) {
    RunningGame game({.Size = Screens[0]});
    // The build list also holds scenes that are not levels, which the prefix filters out.
    for (const std::string& scene : game->GetScenes().BuildList()) {
        if (!scene.starts_with("Assets/Levels/Part_")) continue;
        SCOPED_TRACE(scene);
        game.OpenLevel(scene);
        ExpectBoardClearOfControls(game);
    }
}

TEST(MatchLayoutThreads, EveryTextFitsInEveryLanguage) {
    using enum SystemLanguage;
    PlayedLevel game("Sleeper");
    for (const SystemLanguage language : {English, German, Russian, Spanish, French}) {
        // The language is changed before the views are made, so their texts appear in it from the
        // start.
        game.Get<foundation::LocalizationBehaviour>()->ChangeLocalization(language);
        for (const char* name : {"SpPauseMenuView", "SpBattleGameOverMenuView",
                                 "SpSuccessGameOverMenuView", "SpSuccessPuzzleGameOverMenuView",
                                 "ChapterCompletedMenuView", "HardLevelsCompletedMenuView"}) {
            SceneObject& view = game->GetScenes().Instantiate(name);
            // Switched on so that its text is measured along with the rest.
            if (SceneObject* lastWords = view.FindBelow("NoMoreLevels")) lastWords->SetActive(true);
            game.Step(2);
            for (Text* text : view.GetComponentsInChildren<Text>()) {
                EXPECT_FALSE(text->GetText().empty()) << text->Object().Path();
                EXPECT_FALSE(text->Overflows()) << text->GetText();
                EXPECT_TRUE(text->MissingCharacters().empty()) << text->GetText();
            }
            // Removed at once, so that the views do not pile up over the thirty rounds of five
            // languages and six views.
            view.DestroyNow();
        }
    }
}

} // namespace
} // namespace ovelin::test
