#pragma once

// For the sources of this folder only.

#include <string_view>

#include <enet/enet.h>
#include <enet/time.h>

#include "engine/net/endpoint.h"

namespace ovelin::engine::detail {

ENetAddress ToEnet(const Endpoint& endpoint);
Endpoint FromEnet(const ENetAddress& address);

/// A datagram that cannot be sent is lost, as any other may be.
void SendDatagram(ENetSocket socket, const Endpoint& target, std::string_view bytes);

/// Throws a `NetworkError` with the system's reason for the number `error`.
[[noreturn]] void FailToOpen(const Endpoint& local, int error);

} // namespace ovelin::engine::detail
