#pragma once

#include "rules/level/rounds_limit.h"
#include "rules/strategies/game_strategy.h"

namespace ovelin::rules {

/// A battle that is won by holding every living cell or, with the goal `GetScore`, by holding more
/// cells than the opponent when the board is full. It needs at least two players.
class DestroyAllEnemiesStrategy final : public IGameStrategy {
public:
    DestroyAllEnemiesStrategy(MoveLimits limits, GameGoal goal)
        : _limits(std::move(limits)), _isForScore(goal == GameGoal::GetScore) {}

    bool IsGameOver(const IGame& game) const override;
    /// The computer's own players just count cells. For all others it matters where they stand.
    float GetRankForPlayer(const Player& player, const IGame& game) const override;
    const Player* GetWinner(const GameField& field) const override;
    /// Where the enemies of player 0 stand.
    std::vector<int> GetLooseSockets(const IGame& game) const override;

private:
    bool IsGoalReached(const Player& player, const GameField& field) const;

    MoveLimits _limits;
    bool _isForScore;
};

} // namespace ovelin::rules
