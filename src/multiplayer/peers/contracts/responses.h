#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "multiplayer/peers/contracts/protocol.h"

namespace ovelin::multiplayer {

/// The registration stands.
struct HostRegistrationResponse {
    static constexpr RequestType Type = RequestType::RegisterHost;

    int RequestId = 0;

    void Fields(FieldList& fields) { fields.Add("RequestId", RequestId); }
};

/// A list of hosts, or one of the pieces of a long list.
struct HostListResponse {
    static constexpr RequestType Type = RequestType::HostList;

    struct Host {
        std::string HostId;
        std::string LobbyName;
        std::string GameType;
        bool IsPasswordProtected = false;

        bool operator==(const Host& other) const { return HostId == other.HostId; }
        void Fields(FieldList& fields) {
            fields.Add("HostId", HostId)
                .Add("LobbyName", LobbyName)
                .Add("GameType", GameType)
                .Add("IsPasswordProtected", IsPasswordProtected);
        }
    };

    std::vector<Host> Hosts;
    int RequestId = 0;

    void Fields(FieldList& fields) { fields.Add("Hosts", Hosts).Add("RequestId", RequestId); }
};

/// Whether an introduction follows.
struct ConnectToHostResponse {
    static constexpr RequestType Type = RequestType::ConnectToHost;

    enum class Error { NoError = 0, HostNotFound = 1, IncorrectPassword = 2 };

    Error ErrorCode = Error::NoError;
    int RequestId = 0;

    void Fields(FieldList& fields) {
        fields.Add("ErrorCode", ErrorCode).Add("RequestId", RequestId);
    }
};

inline EnumNames NamesOf(ConnectToHostResponse::Error) {
    using Error = ConnectToHostResponse::Error;
    return {{Error::NoError, "NoError"},
            {Error::HostNotFound, "HostNotFound"},
            {Error::IncorrectPassword, "IncorrectPassword"}};
}

/// Tells a host and a client who and where the other is.
struct Introduction {
    static constexpr RequestType Type = RequestType::Introduction;

    std::string PeerId;
    std::string Token;
    /// A secret of the two, with which the client proves that it was introduced.
    std::string Ticket;
    /// As the master server sees the other peer.
    std::string ExternalIp;
    std::uint16_t ExternalPort = 0;
    /// As the other peer sees itself.
    std::string InternalIp;
    std::uint16_t InternalPort = 0;

    void Fields(FieldList& fields) {
        fields.Add("PeerId", PeerId)
            .Add("Token", Token)
            .Add("Ticket", Ticket)
            .Add("ExternalIp", ExternalIp)
            .Add("ExternalPort", ExternalPort)
            .Add("InternalIp", InternalIp)
            .Add("InternalPort", InternalPort);
    }
};

} // namespace ovelin::multiplayer
