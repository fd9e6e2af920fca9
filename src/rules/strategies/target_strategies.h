#pragma once

#include "rules/level/rounds_limit.h"
#include "rules/level/specified_sockets.h"
#include "rules/strategies/game_strategy.h"

namespace ovelin::rules {

/// A goal that a player reaches by having a cell on each of its target sockets. A player without
/// targets has always reached it.
class TargetSocketsStrategy : public IGameStrategy {
public:
    TargetSocketsStrategy(MoveLimits limits, const PlayerDataProvider& players)
        : _limits(std::move(limits)), _targets(players) {}

protected:
    const MoveLimits& Limits() const { return _limits; }
    std::size_t CountTargets(const Player& player) const {
        return _targets.Get(player.Id()).size();
    }
    std::size_t CountCoveredTargets(const Player& player, const GameField& field) const;
    bool IsGoalReached(const Player& player, const GameField& field) const {
        return CountCoveredTargets(player, field) == CountTargets(player);
    }
    void AppendUncoveredTargets(const Player& player, const GameField& field,
                                std::vector<int>& socketIds) const;

private:
    MoveLimits _limits;
    SpecifiedSockets _targets;
};

/// A battle that is won by the first to cover all its targets.
class EnemiesPaintStrategy final : public TargetSocketsStrategy {
public:
    using TargetSocketsStrategy::TargetSocketsStrategy;

    bool IsGameOver(const IGame& game) const override;
    float GetRankForPlayer(const Player& player, const IGame& game) const override;
    const Player* GetWinner(const GameField& field) const override;
    /// The targets that player 0 has not covered.
    std::vector<int> GetLooseSockets(const IGame& game) const override;

private:
    float GetRank(const GameField& field, const Player& player) const;
};

/// A puzzle, which is won when all players have covered their targets. An action limit takes the
/// place of the round limit.
class FriendsOccupyTargetSocketsStrategy final : public TargetSocketsStrategy {
public:
    using TargetSocketsStrategy::TargetSocketsStrategy;

    bool IsGameOver(const IGame& game) const override;
    /// The same for every player.
    float GetRankForPlayer(const Player& player, const IGame& game) const override;
    /// Player 0, for all of them.
    const Player* GetWinner(const GameField& field) const override;
    /// The targets that are not covered.
    std::vector<int> GetLooseSockets(const IGame& game) const override;

private:
    bool AreAllGoalsReached(const GameField& field) const;
};

} // namespace ovelin::rules
