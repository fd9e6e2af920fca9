#pragma once

#include <memory>

namespace ovelin::campaign {
class GameStatistics;
class LevelData;
} // namespace ovelin::campaign

namespace ovelin::match {

/// Counts what the player does in the statistics of one level.
class LevelCounters {
public:
    LevelCounters(std::shared_ptr<const campaign::LevelData> level,
                  std::shared_ptr<campaign::GameStatistics> statistics)
        : _level(std::move(level)), _statistics(std::move(statistics)) {}

    void CountPlay() const;
    void CountRestart() const;
    void CountMove() const;
    void CountUndo() const;
    void CountHint() const;

private:
    std::shared_ptr<const campaign::LevelData> _level;
    std::shared_ptr<campaign::GameStatistics> _statistics;
};

} // namespace ovelin::match
