/*
 * Checks the labels that count a match's progress and the pictures that explain its rules, by
 * making real moves and reading the interface afterwards. ScoredLevel adds a bare strip to a
 * loaded level, and the tests build menus and indicators on it, through the level's factories or
 * directly. Labels reads everything below that strip at once, so the expected lists depend on what
 * was built there and in which order.
 */
#include <set>

#include <gmock/gmock.h>

#include "../played_level.h"
#include "cellviews/cell_view_factory.h"
#include "engine/core/error.h"
#include "engine/ui/canvas.h"
#include "foundation/cameras/camera_handles.h"
#include "match/screens/instructions/instructions_menu.h"
#include "match/screens/score/progress_indicators.h"
#include "match/screens/score/score_menu.h"

namespace ovelin::test {
namespace {

using namespace match;
using foundation::ScreenNavigator;
using testing::ElementsAre;
using testing::IsEmpty;

/// A level with an empty strip of interface above its board.
class ScoredLevel : public PlayedLevel {
public:
    explicit ScoredLevel(const std::string& name) : PlayedLevel(name) {
        SceneObject& screen = Make(R"({"layer": 5, "components": {"Canvas": {}, "CanvasScaler": {}},
            "children": [{"name": "Strip", "components": {
                "RectTransform": {"Anchor": "Fill", "Margins": [140, 0, 140, 110]}}}]})");
        // This canvas is made apart from the level's own screens, so it is given the menu camera
        // by hand.
        screen.RequireComponent<Canvas>().SetCamera(Get<foundation::IMenuCamera>()->Camera().Get());
        Strip = screen.Find("Strip");
    }

    Handle<SceneObject> Strip;

    // Collects the loaded level's own events, field and views for indicators that a test
    // constructs without the factory, so that they count the same match.
    ProgressIndicator::Services Services() {
        return {Get<foundation::CompositeDisposable>(), *Get<rules::GameEvents>(),
                *Get<rules::GameField>(), *Get<cellviews::CellViewFactory>()};
    }

    std::vector<std::string> Labels() const {
        std::vector<std::string> labels;
        for (const auto* item : Strip->GetComponentsInChildren<ScoreItemView>()) {
            labels.push_back(item->ScoreLabel->GetText());
        }
        return labels;
    }
};

TEST(ScoreLabels, TheMenuAndTheScoreFollowTheGameUntilTheyAreDisposed) {
    ScoredLevel level("Score");
    const auto menu = (*level.Get<ScoreMenuFactory>())(*level.Strip);
    level.Step(30);
    const auto progress = (*level.Get<ProgressIndicatorFactory>())({level.Strip.Get()});
    // The first two labels are the scores of the menu, which was built first, and "1/4" belongs to
    // the progress indicator.
    EXPECT_THAT(level.Labels(), ElementsAre("1", "1", "1/4"));

    level.Play("0+1");
    // The player's count grows from 1 to 2 and the progress with it. The enemy's number is read
    // from the field, so the test does not depend on how the computer has answered.
    const auto enemies = level.Get<rules::GameField>()->GetPlayerBasicCells(1).size();
    EXPECT_THAT(level.Labels(), ElementsAre("2", std::to_string(enemies), "2/4"));

    menu->Dispose();
    progress->Dispose();
    level.Step();
    EXPECT_THAT(level.Labels(), IsEmpty());
}

TEST(ScoreLabels, TheMenuShowsTheComputersAbilitiesOutOfThePlayersReach) {
    ScoredLevel level("ArmedFoe");
    const auto menu = (*level.Get<ScoreMenuFactory>())(*level.Strip);
    level.StepSeconds(0.5f);
    // The button has to be found first, or the check below would also pass with no button there at
    // all.
    EXPECT_TRUE(level.Find("ScoreItemRightCorner/Abilities/AbilityButton"));
    EXPECT_FALSE(level.CanTap("AbilityButton"));
    menu->Dispose();
}

TEST(ScoreLabels, PaintCountsOnlyCellsOnTargetsAndEliminationCountsTheEnemy) {
    ScoredLevel level("Paint");
    (*level.Get<ProgressIndicatorFactory>())({level.Strip.Get()});
    const PaintBattleProgressIndicator paint(*level.Strip, level.Services());
    const ElliminateAllEnemiesProgressIndicator enemies(*level.Strip, level.Services());
    EXPECT_THAT(level.Labels(), ElementsAre("0/2", "1/0"));

    // This move puts a cell on one of the two targets, so paint goes from 0 to 1. The single enemy
    // is untouched, and its label stays at 1 against a goal of 0.
    level.Play("0>2");
    EXPECT_THAT(level.Labels(), ElementsAre("1/2", "1/0"));
}

TEST(ScoreLabels, APuzzleHasOneForEachColour) {
    ScoredLevel level("Puzzle");
    const std::vector anchors{level.Strip.Get(),
                              &level.Make(R"({"position": [0, 100]})", level.Strip.Get())};
    // The puzzle has two colours, so a list cut down to one anchor has to be refused.
    EXPECT_THROW(PaintPuzzleProgressIndicator(std::span(anchors).first(1), level.Services()),
                 ArgumentOutOfRangeError);

    const PaintPuzzleProgressIndicator paint(anchors, level.Services());
    level.Play("6>4");
    level.Step(30);
    // The move completes the second colour and leaves the first at 0, so each index has a count of
    // its own.
    EXPECT_EQ(paint.GetProgressText(0), "0/1");
    EXPECT_EQ(paint.GetProgressText(1), "1/1");
}

TEST(InstructionsMenu, SlidesInEachPictureAndGoesBackOnceItHasSlidOut) {
    using enum InstructionsView::MechanicsInstruction;
    using enum rules::GameGoal;
    PlayedLevel level("Score");
    const auto menu =
        level.Get<ScreenNavigator>()->NavigateTo<InstructionsMenu>(ScreenNavigator::Mode::Overlay);

    // Pointers are compared here, so a sprite shown twice is kept once. Three goals and four
    // mechanics make 7 only if each has a picture of its own.
    std::set<std::shared_ptr<Sprite>> pictures;
    const auto show = [&](Routine showing) {
        level.Run(std::move(showing));
        // The panel has to start above 500 each time and stand at 40 after 0.4 seconds, so every
        // picture slides in afresh instead of being swapped in place.
        EXPECT_GT(menu->View->Panel->AnchoredPosition().y, 500);
        level.StepSeconds(0.4f);
        EXPECT_EQ(menu->View->Panel->AnchoredPosition().y, 40);
        pictures.insert(menu->View->InstructionImage->Picture);
    };
    for (const auto goal : {GetScore, PaintSockets, ElliminateAllEnemies}) {
        show(menu->ShowGoalInstruction(goal));
    }
    for (const auto move : {Reproduct, Move, ReptroductAndAttack, MoveAndAttack}) {
        show(menu->ShowMechanicInstruction(move));
    }
    EXPECT_EQ(pictures.size(), 7U);

    // The place is looked up once, so the second tap lands on the same spot even though the panel
    // has been told to leave. That extra tap must not disturb the closing.
    const Vec2 button = level.FindButton("ReturnToGame").value();
    level.Tap(button);
    level.Tap(button);
    // Closing waits for the slide: the menu is still open right after the taps and gone a second
    // later, when the level below can be used again.
    EXPECT_FALSE(menu->IsClosed());
    level.StepSeconds(1);
    EXPECT_TRUE(menu->IsClosed());
    EXPECT_TRUE(level.CanTap("Mode"));
}

} // namespace
} // namespace ovelin::test
