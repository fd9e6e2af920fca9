/*
 * Answers press and release with the same test over shared match state, read afresh at each call,
 * so a press can pass and its release still be refused if, say, the turn ends between the two.
 */
#include "board/touch/sp_socket_touch_blocker.h"

#include "foundation/async/enumerator_lock.h"
#include "foundation/cameras/camera_curtain.h"
#include "rules/game/game_action_history.h"

namespace ovelin::board {

SpSocketTouchBlocker::SpSocketTouchBlocker(
    std::shared_ptr<foundation::EnumeratorLock> animationLock,
    std::shared_ptr<foundation::CameraCurtain> cameraCurtain,
    std::shared_ptr<rules::GameActionHistory> gameActionHistory, rules::IGame& game)
    : _animationLock(std::move(animationLock)),
      _cameraCurtain(std::move(cameraCurtain)),
      _gameActionHistory(std::move(gameActionHistory)),
      _game(game) {}

bool SpSocketTouchBlocker::IsBlocked() const {
    return _animationLock->IsTaken() || _gameActionHistory->IsUndoing() ||
           !_game->Field().CurrentPlayer().IsLocal() || _cameraCurtain->IsSet() || _game->IsOver();
}

} // namespace ovelin::board
