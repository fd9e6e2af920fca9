#pragma once

#include <memory>
#include <vector>

#include "campaign/loading/match_start_parameter.h"
#include "match/lesson.h"
#include "tutorial/chains/match_events.h"

namespace ovelin::campaign {
class LevelData;
}

namespace ovelin::match {
class MatchRoot;
}

namespace ovelin::tutorial {

class ShowMatchGoalEvent;

/// Plays the lesson of a match. It scans the chains at the start and after every action, and plays
/// each one whose condition holds.
///
/// A level without a script has its goal described, if the player chose it and has not just come
/// from the same goal. A match that was restarted automatically has no lesson at all.
class MatchEventChainPerformer final : public match::ILesson, public Shared, public IDisposable {
public:
    /// Throws `InvalidOperationError` when two scripts claim the level.
    MatchEventChainPerformer(rules::GameEvents& gameEvents, const campaign::LevelData& levelData,
                             const match::MatchRoot& matchRoot,
                             const std::vector<std::shared_ptr<IMatchEvents>>& scripts,
                             const campaign::MatchStartParameter& startParameter,
                             const ShowMatchGoalEvent& showMatchGoalEvent);

    void Start() override { StartScan(); }
    /// Whether any scan is running; they overlap when an action ends during a chain.
    bool IsPerforming() const override;
    void Dispose() override;

    static bool IsFirstLevel(const campaign::LevelData& levelData);

private:
    void StartScan();
    Routine PerformEvents() const;

    MatchEventChains _matchEventChains;
    DisposablePtr _subscription;
    std::vector<RoutineHandle> _scans;
};

} // namespace ovelin::tutorial
