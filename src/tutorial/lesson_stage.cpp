/*
 * Reaches the field through the game, and locks or opens the board by replacing the touch
 * blocker's filter.
 */
#include "tutorial/lesson_stage.h"

#include "board/touch/train_socket_touch_blocker.h"
#include "rules/game/game.h"

namespace ovelin::tutorial {

rules::GameField& LessonStage::Field() const {
    return Game->Field();
}

Vec3 LessonStage::CenterOf(int socketId) const {
    return Field().Sockets().GetSocketView(socketId)->GetCenter();
}

void LessonStage::LockBoard() const {
    // Refuses every socket, whatever its id or the state of the field.
    TouchBlocker->SetAllowedSocketsFilter([](int, const rules::GameField&) { return false; });
}

void LessonStage::UnlockBoard() const {
    TouchBlocker->SetAllowedSocketsFilter(nullptr);
}

} // namespace ovelin::tutorial
