/*
 * Fills a panel with what a level's goal record says. InvalidateDetailsScreen reads the record,
 * then either empties the panel or switches the mode indicators. The goal icon and the actions
 * limit have methods of their own, which place a template's instance at an anchor and keep its
 * handle, so that the next call or HideAll can destroy it.
 */
#include "campaign/menu/details_screen.h"

#include "campaign/menu/moves_strip.h"
#include "foundation/helpers/object_helpers.h"
#include "foundation/helpers/scene_object_creation.h"

namespace ovelin::campaign {
namespace {

using foundation::SelfDestroy;
using rules::GameGoal;
using rules::GameMode;

constexpr float PauseAfterShowing = 0.05f;
constexpr float BulletsScale = 0.4f;
constexpr float InfinityScale = 0.7f;

// Only PaintSockets looks at the mode, and it has an icon for Puzzle and Battle alone: with Train
// it throws, while GetScore gives the same icon in any mode.
const char* GoalIconOf(GameGoal goal, GameMode mode) {
    switch (goal) {
        case GameGoal::GetScore: return "ScoreGoalIcon";
        case GameGoal::ElliminateAllEnemies: return "ElliminateGoalIcon";
        case GameGoal::PaintSockets:
            if (mode == GameMode::Puzzle) return "PuzzlePaintGoalIcon";
            if (mode == GameMode::Battle) return "BattlePaintGoalIcon";
            throw ArgumentOutOfRangeError("mode");
    }
    throw ArgumentOutOfRangeError("goal");
}

// The scale is uniform and local, so the anchor's own scale still applies on top of it.
SceneObject& Place(const char* templateName, SceneObject& anchor, float scale) {
    SceneObject& made = foundation::SceneObjectCreation::CreateFromResource(templateName, &anchor);
    made.GetTransform().SetLocalScale(Vec3(scale));
    made.GetTransform().SetLocalPosition(Vec3(1));
    return made;
}

} // namespace

// A missing level and a missing or damaged record end alike, in an empty panel and without the
// pause. Otherwise whoever waits for this routine goes on 0.05 s after the indicator has changed.
Routine DetailsScreen::InvalidateDetailsScreen(LevelDataPtr level) {
    const auto goalData = level ? ReadLevelGoalData(LevelKeyOf(*level)) : std::nullopt;
    if (!goalData) {
        HideAll();
        co_return;
    }
    InvalidateModeIcon(goalData->GameMode);
    WAIT(Seconds(PauseAfterShowing));
}

void DetailsScreen::InvalidateModeIcon(GameMode mode) {
    // The range test relies on Battle being the first mode and Train the last; a mode added
    // outside them would throw here.
    if (mode < GameMode::Battle || mode > GameMode::Train) throw ArgumentOutOfRangeError("mode");
    BattleGameModeIndicator->SetActive(mode == GameMode::Battle);
    // Every mode but Battle shares this indicator, so a Train level shows it too.
    PuzzleGameModeIndicator->SetActive(mode != GameMode::Battle);
}

void DetailsScreen::InvalidateGoalIcon(GameGoal goal, GameMode mode) {
    // The old icon has to go before its handle is overwritten, or it would stay under the anchor
    // with nothing left to remove it.
    SelfDestroy(_goalIcon);
    _goalIcon = Place(GoalIconOf(goal, mode), *GoalAnchor, 1);
}

void DetailsScreen::InvalidateActionsLimit(const LevelGoalData& goalData, const LevelData& level) {
    SelfDestroy(_actionsCount);
    if (!goalData.IsActionsLimited) {
        _actionsCount = Place("InfinityIcon", *ActionsAnchor, InfinityScale);
        return;
    }
    _actionsCount = Place("RemainingMovesView", *ActionsAnchor, BulletsScale);
    auto& strip = _actionsCount->RequireComponent<IMovesStrip>();
    // Rounds count from 1 and the limit is included: a limit of 3 asks about hints on rounds 1, 2
    // and 3 and adds three bullets, and a limit of 0 adds none.
    for (int round = 1; round <= goalData.ActionsLimit; ++round) {
        strip.AddBullet(rules::CellType::Good, level.WasHintOnRound(round));
    }
}

void DetailsScreen::HideAll() {
    BattleGameModeIndicator->SetActive(false);
    PuzzleGameModeIndicator->SetActive(false);
    SelfDestroy(_goalIcon);
    SelfDestroy(_actionsCount);
}

void DetailsScreen::Fields(FieldList& fields) {
    fields.Add("ActionsAnchor", ActionsAnchor).Add("GoalAnchor", GoalAnchor);
    fields.Add("BattleGameModeIndicator", BattleGameModeIndicator);
    fields.Add("PuzzleGameModeIndicator", PuzzleGameModeIndicator);
}

} // namespace ovelin::campaign
