#pragma once

#include <vector>

#include "engine/core/routines/routine.h"
#include "tutorial/lesson_stage.h"

/// Cells that come and go at a lesson's word, outside the rules.
namespace ovelin::tutorial::CellEntrances {

/// New cells spring up, all at once. The sockets should be free.
Routine Appear(LessonStagePtr stage, int playerId, bool isSleep, std::vector<int> socketIds);

/// Every living cell jumps off the board. All other residents stay.
Routine JumpAway(LessonStagePtr stage);

} // namespace ovelin::tutorial::CellEntrances
