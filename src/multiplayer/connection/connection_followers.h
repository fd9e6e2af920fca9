#pragma once

#include "multiplayer/peers/interfaces.h"

namespace ovelin::multiplayer {

/// A client strategy that does nothing, for whoever needs only some of the events.
class ClientConnectionFollower : public IClientConnectionHandlingStrategy {
public:
    void OnDisconnectedFromServer(const std::string& /*reason*/) override {}
    void OnConnectionApproved() override {}
    void OnOtherPlayerConnectedToHost(const std::string& /*playerId*/) override {}
    void OnOtherPlayerDisconnectedFromHost(const std::string& /*playerId*/) override {}
};

/// A host strategy that does nothing and objects to nobody.
class HostConnectionFollower : public IHostConnectionHandlingStrategy {
public:
    bool CanPlayerConnect(QuilHost& /*host*/, const IRemotePlayer& /*remotePlayer*/) override {
        return true;
    }
    void OnPlayerDiscconected(QuilHost& /*host*/, const IRemotePlayer& /*remotePlayer*/,
                              const std::string& /*reason*/) override {}
    void OnPlayerConnected(QuilHost& /*host*/, const IRemotePlayer& /*remotePlayer*/) override {}
};

} // namespace ovelin::multiplayer
