#pragma once

#include <vector>

#include "multiplayer/lobby/connected_player.h"

namespace ovelin::multiplayer {

/// The lock of one of the seats 1, 2 and 3.
struct PlayerPlace {
    int Id = 0;
    bool IsLocked = false;

    void Fields(FieldList& fields) { fields.Add("Id", Id).Add("IsLocked", IsLocked); }
    bool operator==(const PlayerPlace&) const = default;
};

/// A picture of the lobby.
struct LobbyStateData {
    /// A seat that is not listed is unlocked.
    std::vector<PlayerPlace> Places;
    std::vector<ConnectedPlayer> Players;

    void Fields(FieldList& fields) { fields.Add("Places", Places).Add("Players", Players); }
};

} // namespace ovelin::multiplayer
