#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace ovelin::multiplayer {

/// What a host and a client say to each other once they are connected.
struct PeerMessage {
    enum class Kind : std::uint8_t { PlayerJoined = 1, PlayerLeft = 2, Data = 3 };

    Kind Type;
    /// Who joined, left or sent the data.
    std::string PeerId;
    /// Only `Data` has one.
    std::string Payload;

    /// Throws a `DataError` for a damaged message or an unknown kind.
    static PeerMessage Read(std::string_view bytes);
    std::string ToBytes() const;
};

/// What a client says when it asks a host to let it in.
struct Greeting {
    std::string ClientId;
    std::string Ticket;

    /// Throws a `DataError` for a damaged greeting.
    static Greeting Read(std::string_view bytes);
    std::string ToBytes() const;
    bool operator==(const Greeting&) const = default;
};

} // namespace ovelin::multiplayer
