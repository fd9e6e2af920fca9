/*
 * Copies each player's target sockets, without repeats, out of the level records into a map by
 * player id.
 */
#include "rules/level/specified_sockets.h"

#include "rules/field/socket_ids.h"
#include "rules/level/player_data_provider.h"

namespace ovelin::rules {

SpecifiedSockets::SpecifiedSockets(const PlayerDataProvider& players) {
    for (const auto& [playerId, record] : players.PlayerDatasById()) {
        // A player without targets still gets an entry, so `Get` returns an empty span for it and
        // does not throw.
        _socketIds[playerId] = WithoutRepeats(record.SocketsToOccupy);
    }
}

} // namespace ovelin::rules
