/*
 * Listens for completed actions and, when the turn has gone to another player, starts a highlight
 * on each of that player's cells that has a view.
 */
#include "rules/players/player_cells_behaviour.h"

#include "foundation/async/global_runner.h"
#include "rules/residents/basic_cell.h"

namespace ovelin::rules {

// The player who is current at the start counts as cued already, so its turn in progress gets no
// highlight.
PlayerCellsBehaviour::PlayerCellsBehaviour(GameEvents& gameEvents, IGame& game)
    : _game(game),
      _cuedPlayerId(game.Field().CurrentPlayer().Id()),
      _subscription(gameEvents.ActionCompleted.Subscribe(
          [this](ActionCompletedEventArgs args) { OnActionCompleted(args); })) {}

void PlayerCellsBehaviour::OnActionCompleted(ActionCompletedEventArgs args) {
    const GameField& field = _game->Field();
    const int playerId = field.CurrentPlayer().Id();
    // A turn that comes back to the player cued last gives no new cue, even if a switch is
    // reported.
    if (!args.PlayerSwitched || playerId == _cuedPlayerId || _game->IsOver()) return;

    _cuedPlayerId = playerId;
    for (const BasicCell* cell : field.GetCurrentPlayerBasicCells()) {
        if (cell->CellView()) foundation::StartCoroutineGlobal(cell->CellView()->HighlighMove());
    }
}

} // namespace ovelin::rules
