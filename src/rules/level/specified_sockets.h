#pragma once

#include <map>
#include <span>
#include <vector>

namespace ovelin::rules {

class PlayerDataProvider;

/// The target sockets of every player, by the player's id in the game.
class SpecifiedSockets {
public:
    explicit SpecifiedSockets(const PlayerDataProvider& players);

    /// Each socket once, in the level's order. Throws `std::out_of_range` for an unknown player.
    std::span<const int> Get(int playerId) const { return _socketIds.at(playerId); }

private:
    std::map<int, std::vector<int>> _socketIds;
};

} // namespace ovelin::rules
