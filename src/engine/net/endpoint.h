#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/namespace.h"

namespace ovelin::engine {

/// An IPv4 address. The default, 0.0.0.0, stands for every address of this machine.
struct IpAddress {
    /// The first number is in the highest byte.
    std::uint32_t Bits = 0;

    static constexpr IpAddress Loopback() { return {0x7F000001}; }
    /// Reads four numbers with dots between them.
    static std::optional<IpAddress> Parse(const std::string& text);

    bool IsLoopback() const { return Bits >> 24 == 127; }
    /// False for the unspecified address, the broadcast one of the local network and multicast
    /// groups, which stand for no peer or for many.
    bool ReachesOnePeer() const { return Bits != 0 && Bits != 0xFFFFFFFF && Bits >> 28 != 0xE; }
    std::string ToString() const;
    auto operator<=>(const IpAddress&) const = default;
};

struct Endpoint {
    IpAddress Address;
    /// When binding, 0 asks for any free port.
    std::uint16_t Port = 0;

    std::string ToString() const;
    auto operator<=>(const Endpoint&) const = default;
};

/// A server as a user names it.
struct ServerAddress {
    std::string Host;
    std::uint16_t Port = 0;

    /// Reads "HOST" or "HOST:PORT"; throws a `DataError` for anything else.
    static ServerAddress Parse(std::string_view text, std::uint16_t defaultPort);
};

/// The address from which this machine would send to `remote`, or loopback when there is no route.
/// Nothing is sent.
IpAddress LocalAddressToward(const Endpoint& remote);

} // namespace ovelin::engine
