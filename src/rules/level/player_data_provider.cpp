/*
 * Pairs players with level records by their position in the chain, and finds a record again by a
 * linear search over the pairs.
 */
#include "rules/level/player_data_provider.h"

#include <stdexcept>

#include <fmt/core.h>

#include "rules/players/player_chain.h"

namespace ovelin::rules {

namespace {

[[noreturn]] void FailWithoutRecord(int playerId) {
    throw std::out_of_range(fmt::format("The level has no record of player {}", playerId));
}

} // namespace

PlayerDataProvider::PlayerDataProvider(const LevelVariant& level, const PlayerChain& chain) {
    for (const Player& player : chain.EnumerateFromFirst()) {
        // Checked before the record is indexed: with 3 players and 2 records, the third player
        // fails here. Surplus records are ignored.
        if (_records.size() == level.PlayerDatas.size()) FailWithoutRecord(player.Id());
        // The number of pairs made so far is the index of the next record; `PlayerData::Id` plays
        // no part.
        _records.emplace_back(player.Id(), level.PlayerDatas[_records.size()]);
    }
}

const PlayerData& PlayerDataProvider::Get(int playerId) const {
    for (const auto& [id, record] : _records) {
        if (id == playerId) return record;
    }
    FailWithoutRecord(playerId);
}

} // namespace ovelin::rules
