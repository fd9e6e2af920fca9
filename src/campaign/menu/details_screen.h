#pragma once

#include "campaign/menu/level_goal_data_repository.h"
#include "engine/scene/scene_object.h"

namespace ovelin::campaign {

/// A panel for a level's mode, goal and limit. The main menu has one, and leaves it empty.
class DetailsScreen final : public Component {
public:
    Handle<SceneObject> ActionsAnchor;
    Handle<SceneObject> GoalAnchor;
    Handle<SceneObject> BattleGameModeIndicator;
    Handle<SceneObject> PuzzleGameModeIndicator;

    /// Shows the level's mode; nothing without a level or its goal record.
    Routine InvalidateDetailsScreen(LevelDataPtr level);
    void InvalidateModeIcon(rules::GameMode mode);
    void InvalidateGoalIcon(rules::GameGoal goal, rules::GameMode mode);
    void InvalidateActionsLimit(const LevelGoalData& goalData, const LevelData& level);
    void HideAll();

    void Fields(FieldList& fields) override;

private:
    Handle<SceneObject> _actionsCount;
    Handle<SceneObject> _goalIcon;
};

} // namespace ovelin::campaign
