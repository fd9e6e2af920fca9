/*
 * Hands each connection event to the strategies one after another, in the order they were added.
 * Every method walks a copy of the list, so a strategy may add or remove strategies, itself
 * included, while it handles an event. The copy also shares ownership, which keeps a strategy that
 * was removed midway alive until the round is over; it still receives that event.
 */
#include "multiplayer/connection/composite_connection_handlers.h"

#include <algorithm>

namespace ovelin::multiplayer {

void CompositeClientConnectionHandler::OnDisconnectedFromServer(const std::string& reason) {
    for (const auto& strategy : Snapshot()) strategy->OnDisconnectedFromServer(reason);
}

void CompositeClientConnectionHandler::OnConnectionApproved() {
    for (const auto& strategy : Snapshot()) strategy->OnConnectionApproved();
}

void CompositeClientConnectionHandler::OnOtherPlayerConnectedToHost(const std::string& playerId) {
    for (const auto& strategy : Snapshot()) strategy->OnOtherPlayerConnectedToHost(playerId);
}

void CompositeClientConnectionHandler::OnOtherPlayerDisconnectedFromHost(
    const std::string& playerId) {
    for (const auto& strategy : Snapshot()) strategy->OnOtherPlayerDisconnectedFromHost(playerId);
}

bool CompositeHostConnectionHandler::CanPlayerConnect(QuilHost& host,
                                                      const IRemotePlayer& remotePlayer) {
    // An empty list gives true, so a host without strategies admits everyone. With three
    // strategies of which the second refuses, the result is false after two calls.
    return std::ranges::all_of(Snapshot(), [&](const StrategyPtr& strategy) {
        return strategy->CanPlayerConnect(host, remotePlayer);
    });
}

void CompositeHostConnectionHandler::OnPlayerDiscconected(QuilHost& host,
                                                          const IRemotePlayer& remotePlayer,
                                                          const std::string& reason) {
    for (const auto& strategy : Snapshot())
        strategy->OnPlayerDiscconected(host, remotePlayer, reason);
}

void CompositeHostConnectionHandler::OnPlayerConnected(QuilHost& host,
                                                       const IRemotePlayer& remotePlayer) {
    for (const auto& strategy : Snapshot()) strategy->OnPlayerConnected(host, remotePlayer);
}

} // namespace ovelin::multiplayer
