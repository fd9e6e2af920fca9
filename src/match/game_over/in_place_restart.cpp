/*
 * Restarts a level without reloading it: the game is reset, the action history follows, and then
 * the restart counter, hint state and hint lamp are brought up to date. When the history has
 * nothing to undo, the level is asked to restart instead.
 */
#include "match/game_over/in_place_restart.h"

#include "campaign/loading/level_interface.h"
#include "engine/scene/world.h"
#include "match/hints/hint_state.h"
#include "match/hints/hinter.h"
#include "match/level_counters.h"
#include "match/screens/in_game/hint_lamp.h"
#include "match/screens/in_game/in_game_menu_view.h"
#include "rules/game/game_action_history.h"

namespace ovelin::match {

InPlaceRestart::InPlaceRestart(std::shared_ptr<rules::IGame> game,
                               std::shared_ptr<rules::GameActionHistory> gameActionHistory,
                               std::shared_ptr<campaign::ILevel> level,
                               std::shared_ptr<const LevelCounters> counters,
                               std::shared_ptr<HintState> hintState,
                               std::shared_ptr<const Hinter> hinter)
    : _game(std::move(game)),
      _gameActionHistory(std::move(gameActionHistory)),
      _level(std::move(level)),
      _counters(std::move(counters)),
      _hintState(std::move(hintState)),
      _hinter(std::move(hinter)) {}

Routine InPlaceRestart::RestartLevelInplace() {
    if (!_gameActionHistory->CanUndoAction()) {
        using enum campaign::MatchStartReason;
        // This path returns before the counting below, so it touches neither the counter nor the
        // hint state here.
        _level->Restart(RestartUnsuccessLevel | AutoRestart, std::nullopt);
        co_return;
    }

    _game->Restart();
    // Waited for, so that the counting and the lamp come after the history has finished its
    // restart.
    WAIT(_gameActionHistory->RestartAsync());
    _counters->CountRestart();
    _hintState->IncrementHintOnReplay();
    // The lamp is updated only if a menu is found, and the hinter is asked last, after the steps
    // above have run.
    if (const auto* menu = World::Current().GetScenes().FindComponent<InGameMenuView>())
        menu->SocketHintButton->HintLamp->InvalidateUndo(_hinter->NeedUndoBeforeHint());
}

} // namespace ovelin::match
