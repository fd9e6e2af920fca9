/*
 * Chooses the lesson's chains once, in the constructor, and afterwards only scans them. Start and
 * each completed action launch a coroutine that walks the chains in order, waits while one is
 * playing, and performs it if it is not yet completed and its condition holds. Scans can overlap,
 * so it is the state of the chains themselves that keeps two scans from playing the same one.
 */
#include "tutorial/chains/match_event_chain_performer.h"

#include <algorithm>

#include "campaign/progress/level_data.h"
#include "engine/core/error.h"
#include "foundation/async/global_runner.h"
#include "match/match_root.h"
#include "rules/game/game_events.h"
#include "tutorial/scripts/show_match_goal_event.h"

namespace ovelin::tutorial {
namespace {

using campaign::MatchStartReason;

const IMatchEvents* FindScript(const std::vector<std::shared_ptr<IMatchEvents>>& scripts,
                               const std::string& levelPath) {
    const IMatchEvents* found = nullptr;
    for (const auto& script : scripts) {
        if (script->LevelPath() != levelPath) continue;
        // The loop goes on after the first match just to notice a second one.
        if (found) throw InvalidOperationError("Two lessons claim the level " + levelPath);
        found = script.get();
    }
    return found;
}

} // namespace

MatchEventChainPerformer::MatchEventChainPerformer(
    rules::GameEvents& gameEvents, const campaign::LevelData& levelData,
    const match::MatchRoot& matchRoot, const std::vector<std::shared_ptr<IMatchEvents>>& scripts,
    const campaign::MatchStartParameter& startParameter,
    const ShowMatchGoalEvent& showMatchGoalEvent) {
    // This lookup comes before the restart check, so a level claimed twice throws even on an
    // automatic restart.
    const IMatchEvents* script = FindScript(scripts, levelData.LevelPath());
    if (HasFlag(startParameter.MatchStartReason, MatchStartReason::AutoRestart)) return;

    const bool isGoalNews = startParameter.MatchStartReason == MatchStartReason::UserWant &&
                            startParameter.PreviousMatchGoal != matchRoot.GameGoal();
    if (script) _matchEventChains = script->Chains();
    else if (isGoalNews) _matchEventChains = showMatchGoalEvent.Chains();
    _subscription = gameEvents.ActionCompleted.Subscribe([this](const auto&) { StartScan(); });
}

bool MatchEventChainPerformer::IsPerforming() const {
    return !std::ranges::all_of(_scans, &RoutineHandle::IsDone);
}

void MatchEventChainPerformer::Dispose() {
    if (_subscription) _subscription->Dispose();
    for (const RoutineHandle& scan : _scans) scan.Stop();
}

bool MatchEventChainPerformer::IsFirstLevel(const campaign::LevelData& levelData) {
    return levelData.ChapterNumber() == 1 && levelData.NumberInChapter() == 1;
}

void MatchEventChainPerformer::StartScan() {
    if (_matchEventChains.empty()) return;
    // Finished scans are dropped here; otherwise the list would grow by one with every action.
    std::erase_if(_scans, std::mem_fn(&RoutineHandle::IsDone));
    _scans.push_back(foundation::StartCoroutineGlobal(PerformEvents()));
}

Routine MatchEventChainPerformer::PerformEvents() const {
    for (const auto& chain : _matchEventChains) {
        while (chain->IsPlaying()) WAIT(NextFrame());
        // Tested after the wait, since another scan may meanwhile have completed the chain or
        // changed what its condition sees.
        if (chain->IsCompleted() || !chain->RaiseCondition()) continue;
        WAIT(foundation::StartCoroutineGlobal(chain->Perform()));
    }
}

} // namespace ovelin::tutorial
