#pragma once

#include <concepts>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/assets/json_codecs.h"
#include "engine/net/message_bytes.h"

// What peers and the master server agree on; docs/network.md tells the whole exchange.

namespace ovelin::multiplayer {

inline constexpr std::uint16_t MasterServerPort = 23052;

/// The game type of a host that anyone may join, and the filter that lists those hosts.
inline constexpr std::string_view PublicGameType = "any";
inline constexpr std::string_view PublicGameFilter = "*";

// In 16-bit text units, as every peer and the master server count them, so that all of them cut a
// text at the same place.
inline constexpr int MaxPeerIdLength = 40;
inline constexpr int MaxGameVersionLength = 40;
inline constexpr int MaxLobbyNameLength = 20;
inline constexpr int MaxGameTypeLength = 40;
inline constexpr int MaxPasswordLength = 10;

/// The first byte of a datagram. An answer has that of its request.
enum class RequestType : std::uint8_t {
    RegisterHost = 1,
    UnregisterHost = 2,
    HostList = 3,
    ConnectToHost = 4,
    /// Only the master server sends this.
    Introduction = 5,
};

/// A record that travels to or from the master server.
template <class T>
concept MasterServerRecord = Record<T> && std::same_as<decltype(T::Type), const RequestType>;

template <class T>
concept IMasterServerRequest = MasterServerRecord<T> && requires(const T& request) {
    request.GetRequestId();
};

template <MasterServerRecord T>
std::string ToDatagram(const T& record) {
    return MessageWriter()
        .Byte(static_cast<std::uint8_t>(T::Type))
        .Text(ToJson(record, {.IsStoredData = true}))
        .Bytes();
}

/// Throws a `DataError` for an empty datagram.
inline RequestType TypeOfDatagram(std::string_view datagram) {
    return RequestType{MessageReader(datagram).Byte()};
}

/// Throws a `DataError` for a damaged datagram. Its message may quote the content.
template <MasterServerRecord T>
T FromDatagram(std::string_view datagram) {
    MessageReader reader(datagram);
    reader.Byte();
    return FromJson<T>(JsonView::Parse(reader.Text(), "the datagram"), {.IsStoredData = true});
}

} // namespace ovelin::multiplayer
