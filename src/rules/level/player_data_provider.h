#pragma once

#include <utility>
#include <vector>

#include "rules/level/level_variant.h"

namespace ovelin::rules {

class PlayerChain;

/// Pairs each player of a game with a copy of its record in the level.
class PlayerDataProvider {
public:
    /// The chain's n-th player gets the n-th record. Throws `std::out_of_range` if there is none.
    PlayerDataProvider(const LevelVariant& level, const PlayerChain& chain);

    /// In the order of the chain, from its first player.
    const std::vector<std::pair<int, PlayerData>>& PlayerDatasById() const { return _records; }

    /// Throws `std::out_of_range` for an id that no player has.
    const PlayerData& Get(int playerId) const;

private:
    std::vector<std::pair<int, PlayerData>> _records;
};

} // namespace ovelin::rules
