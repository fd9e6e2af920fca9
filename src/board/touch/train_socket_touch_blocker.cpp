/*
 * Asks the inner blocker first and its own filter second, and remembers a touch only when both let
 * it through, so the question itself changes what `IsTouched` answers.
 */
#include "board/touch/train_socket_touch_blocker.h"

namespace ovelin::board {

bool TrainSocketTouchBlocker::IsTouchDownBlocked(std::optional<int> socketId) {
    return _inner->IsTouchDownBlocked(socketId) || !TryAdmit(socketId, TouchType::Down);
}

bool TrainSocketTouchBlocker::IsTouchUpBlocked(int socketId) {
    return _inner->IsTouchUpBlocked(socketId) || !TryAdmit(socketId, TouchType::Up);
}

bool TrainSocketTouchBlocker::TryAdmit(std::optional<int> socketId, TouchType type) {
    if (socketId && _filter && !_filter(*socketId, *_gameField)) return false;
    // A repeated touch leaves the set as it is.
    _touches.emplace(socketId.value_or(NoSocket), type);
    return true;
}

} // namespace ovelin::board
