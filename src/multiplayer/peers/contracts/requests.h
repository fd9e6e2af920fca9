/*
 * Defines the four records that a peer sends to the master server. Each carries its own `Type`,
 * which `ToDatagram` writes as the first byte, and lists its members in `Fields` for the JSON text
 * after it. `GetRequestId` makes a record an `IMasterServerRequest`, whatever the place of its id
 * among the members.
 */
#pragma once

#include <cstdint>
#include <string>

#include "multiplayer/peers/contracts/protocol.h"

namespace ovelin::multiplayer {

/// Registers a host, or prolongs its registration.
struct HostRegistrationRequest {
    static constexpr RequestType Type = RequestType::RegisterHost;

    int RequestId = 0;
    std::string HostId;
    std::string InternalIp;
    std::uint16_t InternalPort = 0;
    std::string GameVersion;
    std::string LobbyName;
    std::string GameType;
    std::string Password;

    int GetRequestId() const { return RequestId; }
    // The quoted names are part of the format, so the sender and the reader of a record must agree
    // on them.
    void Fields(FieldList& fields) {
        fields.Add("RequestId", RequestId)
            .Add("HostId", HostId)
            .Add("InternalIp", InternalIp)
            .Add("InternalPort", InternalPort)
            .Add("GameVersion", GameVersion)
            .Add("LobbyName", LobbyName)
            .Add("GameType", GameType)
            .Add("Password", Password);
    }
};

/// Gets no answer.
struct HostUnregistrationRequest {
    static constexpr RequestType Type = RequestType::UnregisterHost;

    // The id of the host comes before that of the request here, and `QuilHost::UnregisterHost`
    // fills the record by position.
    std::string HostId;
    int RequestId = 0;

    int GetRequestId() const { return RequestId; }
    void Fields(FieldList& fields) { fields.Add("HostId", HostId).Add("RequestId", RequestId); }
};

/// Asks for the hosts of one game type, or for the public ones.
struct HostListRequest {
    static constexpr RequestType Type = RequestType::HostList;

    // `QuilClient::GetHostList` fills this record by position, so a change of order must be made
    // there too.
    int RequestId = 0;
    std::string GameVersion;
    // A game type, or `PublicGameFilter` for the hosts registered with `PublicGameType`: "*" lists
    // those of type "any".
    std::string GameTypeFilter;

    int GetRequestId() const { return RequestId; }
    void Fields(FieldList& fields) {
        fields.Add("RequestId", RequestId)
            .Add("GameVersion", GameVersion)
            .Add("GameTypeFilter", GameTypeFilter);
    }
};

/// Asks to be introduced to a host.
struct ConnectionRequest {
    static constexpr RequestType Type = RequestType::ConnectToHost;

    // `QuilClient` leaves this at 0 and recognises its introductions by `Token`.
    int RequestId = 0;
    std::string HostId;
    std::string ClientId;
    /// Comes back in the introduction, to tell which attempt that belongs to.
    std::string Token;
    std::string Password;
    std::string ClientInternalIp;
    std::uint16_t ClientInternalPort = 0;

    int GetRequestId() const { return RequestId; }
    void Fields(FieldList& fields) {
        fields.Add("RequestId", RequestId)
            .Add("HostId", HostId)
            .Add("ClientId", ClientId)
            .Add("Token", Token)
            .Add("Password", Password)
            .Add("ClientInternalIp", ClientInternalIp)
            .Add("ClientInternalPort", ClientInternalPort);
    }
};

} // namespace ovelin::multiplayer
