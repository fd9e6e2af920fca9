#pragma once

#include <memory>

#include "rules/game/game.h"

namespace ovelin::campaign {
class ILevel;
}
namespace ovelin::rules {
class GameActionHistory;
}

namespace ovelin::match {

class Hinter;
class HintState;
class LevelCounters;

/// Takes a lost game back to its start within the same match, so the in-game menu stays open.
class InPlaceRestart final : public Shared {
public:
    InPlaceRestart(std::shared_ptr<rules::IGame> game,
                   std::shared_ptr<rules::GameActionHistory> gameActionHistory,
                   std::shared_ptr<campaign::ILevel> level,
                   std::shared_ptr<const LevelCounters> counters,
                   std::shared_ptr<HintState> hintState, std::shared_ptr<const Hinter> hinter);

    /// A game that was lost with no move to take back, as by a hint, gets a new match instead.
    Routine RestartLevelInplace();

private:
    std::shared_ptr<rules::IGame> _game;
    std::shared_ptr<rules::GameActionHistory> _gameActionHistory;
    std::shared_ptr<campaign::ILevel> _level;
    std::shared_ptr<const LevelCounters> _counters;
    std::shared_ptr<HintState> _hintState;
    std::shared_ptr<const Hinter> _hinter;
};

} // namespace ovelin::match
