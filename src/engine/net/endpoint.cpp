/*
 * Converts IPv4 addresses and endpoints to and from text, splits a server's host from its port,
 * and asks the system which local address faces a remote one. Address bits are kept in host byte
 * order, so parsing swaps them once and printing only shifts.
 */
#include "engine/net/endpoint.h"

#include <charconv>

#include <arpa/inet.h>
#include <fmt/core.h>

#include "engine/core/error.h"
#include "engine/net/enet_support.h"

namespace ovelin::engine {

std::optional<IpAddress> IpAddress::Parse(const std::string& text) {
    in_addr address{};
    // c_str() is read up to the first null, so an address followed by a null and more text would
    // otherwise pass.
    const bool hasNull = text.find('\0') != std::string::npos;
    if (hasNull || inet_pton(AF_INET, text.c_str(), &address) != 1) return std::nullopt;
    return IpAddress{ntohl(address.s_addr)};
}

std::string IpAddress::ToString() const {
    return fmt::format("{}.{}.{}.{}", Bits >> 24, Bits >> 16 & 0xFF, Bits >> 8 & 0xFF, Bits & 0xFF);
}

std::string Endpoint::ToString() const {
    return fmt::format("{}:{}", Address.ToString(), Port);
}

ServerAddress ServerAddress::Parse(std::string_view text, std::uint16_t defaultPort) {
    const std::size_t colon = text.find(':');
    // Without a colon, npos makes substr take the whole text, and the default port stays.
    ServerAddress result{std::string(text.substr(0, colon)), defaultPort};
    bool isValid = !result.Host.empty();
    if (colon != std::string_view::npos) {
        const char* end = text.data() + text.size();
        const auto parsed = std::from_chars(text.data() + colon + 1, end, result.Port);
        // Comparing with the end refuses leftovers such as the x in "host:80x"; 70000 fails as out
        // of range for 16 bits.
        isValid = isValid && parsed.ec == std::errc() && parsed.ptr == end && result.Port != 0;
    }
    if (!isValid) {
        throw DataError(fmt::format("\"{}\" is not HOST[:PORT] with a port from 1 to 65535", text));
    }
    return result;
}

IpAddress LocalAddressToward(const Endpoint& remote) {
    // Connecting a datagram socket only makes the system choose a route.
    const ENetSocket socket = enet_socket_create(ENET_SOCKET_TYPE_DATAGRAM);
    const ENetAddress target = detail::ToEnet(remote);
    ENetAddress local{};
    const bool hasRoute =
        enet_socket_connect(socket, &target) == 0 && enet_socket_get_address(socket, &local) == 0;
    enet_socket_destroy(socket);
    return hasRoute ? detail::FromEnet(local).Address : IpAddress::Loopback();
}

} // namespace ovelin::engine
