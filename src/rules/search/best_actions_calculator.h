#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "rules/level/player_data_provider.h"
#include "rules/level/rounds_limit.h"
#include "rules/level/serialized_move.h"
#include "rules/search/background_search.h"

namespace ovelin::rules {

/// Finds the next turn of a computer player, or a hint for a human one. `playerId` must be that of
/// the game's current player, whose possible actions must be up to date.
class BestActionsCalculator {
public:
    BestActionsCalculator(DecisionTreeFactory decisionTreeFactory, PlayerDataProvider players,
                          std::vector<SerializedMove> recordedSolution,
                          const IRoundsLimit& roundsLimit);

    int GetDepth(int playerId) const { return _players.Get(playerId).DecisionTreeDepth; }

    std::vector<GameAction> Calculate(int playerId, IGame& game) const;
    /// In a level that limits rounds and has a recorded solution: the player's recorded moves of
    /// this round, which may be none. Otherwise, or if they do not fit the board, the search's.
    /// Consulting the record leaves the player's possible actions with their duplicates.
    std::vector<GameAction> CalculateHint(int playerId, IGame& game) const;

    /// The same two, with the search on another thread. Every error comes back as the result.
    std::unique_ptr<BackgroundSearch> StartCalculate(int playerId, IGame& game) const;
    std::unique_ptr<BackgroundSearch> StartCalculateHint(int playerId, IGame& game) const;

    static bool MoveIsEqualToAction(const IGame& game, const GameAction& action,
                                    const SerializedMove& move);

private:
    std::optional<std::vector<GameAction>> FindRecordedActions(int playerId, IGame& game) const;

    DecisionTreeFactory _decisionTreeFactory;
    PlayerDataProvider _players;
    /// In the order of replay within a round; empty when the level does not use it.
    std::vector<SerializedMove> _recordedSolution;
};

} // namespace ovelin::rules
