#pragma once

#include <vector>

#include "rules/game/game.h"

namespace ovelin::rules {

/// The rule book of a level's goal. It keeps nothing of any game, so one serves a live game and
/// its clones on every thread.
///
/// Ranks are single-precision sums whose order is fixed: the search breaks ties by their last bit.
class IGameStrategy {
public:
    virtual ~IGameStrategy() = default;

    /// Asked after every turn, when the next player has been chosen.
    virtual bool IsGameOver(const IGame& game) const = 0;
    /// How good the position is for `player`; higher is better.
    virtual float GetRankForPlayer(const Player& player, const IGame& game) const = 0;
    /// Null when nobody has won.
    virtual const Player* GetWinner(const GameField& field) const = 0;
    /// The ids of the sockets to outline after a defeat.
    virtual std::vector<int> GetLooseSockets(const IGame& game) const = 0;
};

constexpr float LossRank = -500;

/// What makes an earlier end of the game count for a little more than a later one.
inline float EarlinessRank(const GameField& field) {
    return 0.5f / static_cast<float>(field.CurrentRound());
}

inline float WinRank(const GameField& field) {
    return -LossRank + EarlinessRank(field);
}

/// The first player from the current one who is awake and has reached the goal, or null.
template <class IsGoalReached>
const Player* FindAwakeWinner(const GameField& field, IsGoalReached isGoalReached) {
    for (const Player& player : field.Players()) {
        if (!player.IsSleeping() && isGoalReached(player)) return &player;
    }
    return nullptr;
}

/// Adds up a rank of every player, from the current one: for `player`, and against all others.
template <class RankOf>
float BalanceOfRanks(float base, const Player& player, const GameField& field, RankOf rankOf) {
    for (const Player& other : field.Players()) {
        const float rank = rankOf(other);
        base += other.Id() == player.Id() ? rank : -rank;
    }
    return base;
}

} // namespace ovelin::rules
