/*
 * Gives each kind of event a method of its own, which passes Count a pointer to the matching field
 * of the statistics model. A new kind needs a field there and one more such line here.
 */
#pragma once

#include <memory>

#include "campaign/statistics/statistics_models.h"

namespace ovelin::campaign {
class GameStatistics;
class LevelData;
} // namespace ovelin::campaign

namespace ovelin::match {

/// Counts what the player does in the statistics of one level.
class LevelCounters {
public:
    using Counters = campaign::LevelStatisticsModel;

    LevelCounters(std::shared_ptr<const campaign::LevelData> level,
                  std::shared_ptr<campaign::GameStatistics> statistics)
        : _level(std::move(level)), _statistics(std::move(statistics)) {}

    void CountPlay() const { Count(&Counters::Plays); }
    void CountRestart() const { Count(&Counters::Restarts); }
    void CountMove() const { Count(&Counters::Moves); }
    void CountUndo() const { Count(&Counters::Undos); }
    void CountHint() const { Count(&Counters::Hints); }

private:
    // Const because the change happens in the statistics, not in this object, so holders of a
    // const pointer can count too.
    void Count(int Counters::*counter) const;

    std::shared_ptr<const campaign::LevelData> _level;
    std::shared_ptr<campaign::GameStatistics> _statistics;
};

} // namespace ovelin::match
