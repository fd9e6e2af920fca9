/*
 * Turns a request for a hint into a played turn. HintAsync holds the animation lock while FindHint
 * takes back moves and runs a search, which is handed over in _search, and then lets ExecuteHint
 * play the result. In a level with limited rounds the field after the hint becomes the level's new
 * start. The game may end, or Dispose may come, during a wait, so HasGameEnded is asked again
 * after it.
 */
#include "match/hints/hinter.h"

#include <algorithm>

#include "board/touch/touch_interfaces.h"
#include "campaign/loading/level_interface.h"
#include "campaign/progress/campaign_interface.h"
#include "engine/core/error.h"
#include "engine/core/log.h"
#include "foundation/async/flag_scope.h"
#include "foundation/async/global_runner.h"
#include "match/hints/hint_state.h"
#include "match/match_root.h"
#include "rules/game/game_action_history.h"
#include "rules/search/best_actions_calculator.h"

namespace ovelin::match {

using namespace foundation;
using namespace rules;

Hinter::Hinter(std::shared_ptr<const BestActionsCalculator> bestActionsCalculator,
               std::shared_ptr<board::IGameActionPerformer> actionPerformer,
               std::shared_ptr<IGame> game, std::shared_ptr<const MatchRoot> matchRoot,
               std::shared_ptr<GameActionHistory> gameActionHistory,
               std::shared_ptr<EnumeratorLock> animationLock,
               std::shared_ptr<board::IClearSocketHiglight> selection,
               std::shared_ptr<HintState> hintState, std::shared_ptr<campaign::ILevel> level,
               std::shared_ptr<campaign::ICampaign> campaign,
               std::shared_ptr<campaign::LevelData> levelData)
    : _bestActionsCalculator(std::move(bestActionsCalculator)),
      _actionPerformer(std::move(actionPerformer)),
      _game(std::move(game)),
      _matchRoot(std::move(matchRoot)),
      _gameActionHistory(std::move(gameActionHistory)),
      _animationLock(std::move(animationLock)),
      _selection(std::move(selection)),
      _hintState(std::move(hintState)),
      _level(std::move(level)),
      _campaign(std::move(campaign)),
      _levelData(std::move(levelData)) {}

bool Hinter::NeedUndoBeforeHint() const {
    const GameField& field = _game->Field();
    const auto wasUsed = [](const InventorySlot& slot) {
        return slot.Restriction().UsedInCurrentTurn();
    };
    // An item used in the current turn means that the turn has begun, which calls for an undo
    // whatever the round.
    if (std::ranges::any_of(field.CurrentPlayer().Inventory().Slots(), wasUsed)) return true;

    // With the last hint on round 3 this is 4, so from round 6 the undo goes on until round 4 is
    // current. Before the first hint it is 0 + 1, the first round.
    const int nextToHint = _hintState->LastRoundWihtHint() + 1;
    if (_matchRoot->NeedLimitActions()) return field.CurrentAction() != nextToHint;
    return _matchRoot->NeedLimitRounds() && field.CurrentRound() > nextToHint;
}

Routine Hinter::HintAsync() {
    if (_isHinting || HasGameEnded()) co_return;
    // Set only after the test above, or a second request would clear the first one's flag on its
    // way out.
    const FlagScope hinting(_isHinting);

    // The lock keeps the board as it is, so that the answer still fits when it comes.
    WAIT(_animationLock->Wait());
    WAIT(StartCoroutineGlobal(FindHint()));
    // Released before the hint is played: in a battle ExecuteHint waits until the lock is free,
    // and would wait for ever if it were still held here.
    _animationLock->Release();

    if (!_search) co_return;
    SearchResult result = *_search->Result();
    _search.reset();
    if (result.Error) LogError("No hint was found: {}", Describe(result.Error));
    // A hint is counted in ExecuteHint, so a result without actions costs nothing.
    if (!result.Actions.empty()) WAIT(ExecuteHint(std::move(result.Actions)));
}

void Hinter::Hint() {
    StartCoroutineGlobal(HintAsync());
}

void Hinter::Dispose() {
    // Set before the search goes, because it makes HasGameEnded true. FindHint's loop asks that
    // first and so does not reach for a search that is gone.
    _isDisposed = true;
    _search.reset();
}

/// Ends with a search that has its result, or with none.
Routine Hinter::FindHint() {
    _selection->Clear();
    while (_gameActionHistory->IsUndoing()) WAIT(NextFrame());
    if (_matchRoot->NeedLimitRounds() && !HasGameEnded())
        WAIT(_gameActionHistory->UndoWhileTrueAsync([this] { return NeedUndoBeforeHint(); }));
    if (HasGameEnded()) co_return;

    StartCalculateHint();
    while (!HasGameEnded() && !_search->Result()) WAIT(NextFrame());
    // Drops even a result that came just as the game ended, so that HintAsync finds nothing to
    // play.
    if (HasGameEnded()) _search.reset();
}

void Hinter::StartCalculateHint() {
    GameField& field = _game->Field();
    // The undo may just have changed the field, so the possible actions are invalidated before the
    // search gets the game.
    field.CurrentPlayer().InvalidatePossibleActions(field, /*withoutDuplicates=*/true);
    _search = _bestActionsCalculator->StartCalculateHint(field.CurrentPlayer().Id(), *_game);
}

Routine Hinter::ExecuteHint(std::vector<GameAction> actions) {
    const GameField& field = _game->Field();
    // Kept by value, since the current player changes while the reply is played.
    const int playerId = field.CurrentPlayer().Id();
    const bool isLimited = _matchRoot->NeedLimitRounds();
    if (isLimited) {
        // Read before the actions are played, as they move the count on. It has to be the same
        // count that NeedUndoBeforeHint compares with.
        const int round =
            _matchRoot->NeedLimitActions() ? field.CurrentAction() : field.CurrentRound();
        _hintState->OnHintUsed(round);
        _campaign->SetHintIsUsed(*_levelData, round);
    }

    WAIT(StartCoroutineGlobal(_actionPerformer->PerformAsync(std::move(actions), !isLimited)));

    // The turn comes back before the reply's end is known, which may be the end of the game.
    const bool isBattle = _matchRoot->GameMode() == GameMode::Battle;
    while (isBattle && !HasGameEnded() &&
           (field.CurrentPlayer().Id() != playerId || _animationLock->IsTaken())) {
        WAIT(NextFrame());
    }
    // Past this line HasGameEnded is true after a Dispose as well, so a hint cut short by one is
    // forgotten and the level's start stays as it was.
    if (!isLimited) co_return;

    // The next hint goes back to the last hinted round, so that must be where the level restarts.
    if (HasGameEnded()) _hintState->ForgetLastHint();
    else _level->SetInitialState(Ref(_game->Clone()->Field()));
}

} // namespace ovelin::match
