#include "support/network/loopback.h"

#include <stdexcept>

namespace ovelin::test {

void AwaitDelivery() {
    // Datagrams queue up in order, so when one more has arrived the earlier ones have too.
    UdpSocket marker(AnyLoopbackPort);
    marker.Send(marker.LocalEndpoint(), "marker");
    marker.WaitForDatagram(std::chrono::seconds(60));
    if (!marker.Receive()) throw std::runtime_error("Loopback delivers nothing");
}

std::vector<std::string> ReceiveAll(UdpSocket& socket) {
    AwaitDelivery();
    std::vector<std::string> contents;
    while (auto datagram = socket.Receive()) contents.push_back(std::move(datagram->Bytes));
    return contents;
}

} // namespace ovelin::test
