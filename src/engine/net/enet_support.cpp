/*
 * Translates between the engine's endpoints and ENet's addresses, sends single datagrams, and
 * turns a failure to open a port into an exception.
 */
#include "engine/net/enet_support.h"

#include <system_error>

#include <fmt/core.h>

#include "engine/net/network_error.h"

namespace ovelin::engine::detail {

ENetAddress ToEnet(const Endpoint& endpoint) {
    // ENet keeps the host in network byte order but the port in host order, so only the host is
    // converted.
    return {ENET_HOST_TO_NET_32(endpoint.Address.Bits), endpoint.Port};
}

Endpoint FromEnet(const ENetAddress& address) {
    return {{ENET_NET_TO_HOST_32(address.host)}, address.port};
}

void SendDatagram(ENetSocket socket, const Endpoint& target, std::string_view bytes) {
    const ENetAddress address = ToEnet(target);
    const ENetBuffer buffer{const_cast<char*>(bytes.data()), bytes.size()};
    enet_socket_send(socket, &address, &buffer, 1);
}

void FailToOpen(const Endpoint& local, int error) {
    throw NetworkError(fmt::format("Cannot open UDP port {}: {}", local.ToString(),
                                   std::generic_category().message(error)));
}

} // namespace ovelin::engine::detail
