#pragma once

#include <memory>

#include "board/touch/touch_interfaces.h"
#include "rules/game/game.h"

namespace ovelin::foundation {
class CameraCurtain;
class EnumeratorLock;
} // namespace ovelin::foundation

namespace ovelin::rules {
class GameActionHistory;
}

namespace ovelin::board {

/// Refuses every touch while a move or an undo is shown, while it is not the turn of a player at
/// this device, behind a curtain, and when the game is over.
class SpSocketTouchBlocker final : public ISocketTouchBlocker {
public:
    SpSocketTouchBlocker(std::shared_ptr<foundation::EnumeratorLock> animationLock,
                         std::shared_ptr<foundation::CameraCurtain> cameraCurtain,
                         std::shared_ptr<rules::GameActionHistory> gameActionHistory,
                         rules::IGame& game);

    bool IsTouchDownBlocked(std::optional<int> /*socketId*/) override { return IsBlocked(); }
    bool IsTouchUpBlocked(int /*socketId*/) override { return IsBlocked(); }

private:
    bool IsBlocked() const;

    std::shared_ptr<foundation::EnumeratorLock> _animationLock;
    std::shared_ptr<foundation::CameraCurtain> _cameraCurtain;
    std::shared_ptr<rules::GameActionHistory> _gameActionHistory;
    Ref<rules::IGame> _game;
};

} // namespace ovelin::board
