/*
 * Adds one to the field that a member pointer picks, in the statistics found by the level's
 * chapter and its number there.
 */
#include "match/level_counters.h"

#include "campaign/progress/level_data.h"
#include "campaign/statistics/game_statistics.h"

namespace ovelin::match {

void LevelCounters::Count(int Counters::*counter) const {
    _statistics->TryUpdateLevelStatistics(_level->ChapterNumber(), _level->NumberInChapter(),
                                          [counter](Counters& counters) { ++(counters.*counter); });
}

} // namespace ovelin::match
