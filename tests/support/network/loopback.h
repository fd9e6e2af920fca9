#pragma once

#include <string>
#include <vector>

#include "engine/net/udp_socket.h"

namespace ovelin::test {

inline constexpr Endpoint AnyLoopbackPort{IpAddress::Loopback(), 0};

/// Returns once what this thread has sent over loopback has been delivered. A busy system may put
/// that off, while a test's simulated time-outs would run on.
void AwaitDelivery();

/// The contents of all datagrams that have been sent to the socket so far.
std::vector<std::string> ReceiveAll(UdpSocket& socket);

} // namespace ovelin::test
