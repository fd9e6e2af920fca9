#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/net/endpoint.h"

namespace ovelin::engine {

/// Names one connection of a `UdpPeer`, and is never used for another.
enum class ConnectionId : std::uint64_t {};

enum class ConnectionStatus { Connected, Disconnected };

/// `UdpPeer` reports the kinds that are described here.
enum class IncomingMessageType {
    Error,
    /// A connection was approved by the other side, or has ended; the bytes are the reason.
    StatusChanged,
    /// A datagram outside any connection.
    UnconnectedData,
    /// Someone asks to connect; the bytes are their greeting.
    ConnectionApproval,
    /// A message on an approved connection.
    Data,
    Receipt,
    DiscoveryRequest,
    DiscoveryResponse,
    VerboseDebugMessage,
    DebugMessage,
    /// The other side broke the rules of the transport; the bytes say how.
    WarningMessage,
    ErrorMessage,
    /// An introduced peer has been heard from at `Sender`; the bytes are the ticket.
    NatIntroductionSuccess,
    ConnectionLatencyUpdated,
};

inline constexpr std::size_t IncomingMessageTypeCount = 14;

std::string_view NameOf(IncomingMessageType type);

struct IncomingMessage {
    IncomingMessageType Type;
    Endpoint Sender;
    std::string Bytes;
    ConnectionId Connection{};
    ConnectionStatus Status{};

    /// For the log. It leaves the content out, which may be secret.
    std::string ToString() const;
};

} // namespace ovelin::engine
