#pragma once

#include <string>

namespace ovelin::multiplayer {

class QuilHost;

/// A client as its host sees it.
class IRemotePlayer {
public:
    virtual ~IRemotePlayer() = default;
    virtual const std::string& GetId() const = 0;
};

class INetworkMessageSender {
public:
    virtual ~INetworkMessageSender() = default;
    /// Every other peer of the lobby receives the text once, and in the order of sending.
    virtual void SendReliableToOthers(const std::string& data) = 0;
};

class INetworkMessageReciever {
public:
    virtual ~INetworkMessageReciever() = default;
    /// A client cannot forge `senderId`. What this throws is logged.
    virtual void OnMessageRecieved(const std::string& senderId, const std::string& message) = 0;
};

/// Follows a client's connection. The "other players" here are the host's other clients.
class IClientConnectionHandlingStrategy {
public:
    virtual ~IClientConnectionHandlingStrategy() = default;
    /// Only an approved connection is reported as lost.
    virtual void OnDisconnectedFromServer(const std::string& reason) = 0;
    virtual void OnConnectionApproved() = 0;
    virtual void OnOtherPlayerConnectedToHost(const std::string& playerId) = 0;
    virtual void OnOtherPlayerDisconnectedFromHost(const std::string& playerId) = 0;
};

/// Decides on and follows a host's connections. `remotePlayer` lasts only as long as the call.
class IHostConnectionHandlingStrategy {
public:
    virtual ~IHostConnectionHandlingStrategy() = default;
    virtual bool CanPlayerConnect(QuilHost& host, const IRemotePlayer& remotePlayer) = 0;
    virtual void OnPlayerDiscconected(QuilHost& host, const IRemotePlayer& remotePlayer,
                                      const std::string& reason) = 0;
    virtual void OnPlayerConnected(QuilHost& host, const IRemotePlayer& remotePlayer) = 0;
};

} // namespace ovelin::multiplayer
