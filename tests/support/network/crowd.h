#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <string>

#include "engine/net/udp_socket.h"

namespace ovelin::test {

/// Strangers at consecutive addresses who each send the master server a datagram of their own at
/// a steady rate, the first at once and the others spread over its period, and read whatever comes
/// back.
class Crowd {
public:
    /// `datagram` gives each member's, by its number.
    Crowd(IpAddress first, std::size_t count, const Endpoint& master, double perSecond,
          const std::function<std::string(std::size_t)>& datagram);

    void Update(double now);
    std::size_t SentCount() const { return _sentCount; }
    std::size_t ReceivedCount() const { return _receivedCount; }

private:
    struct Member {
        Member(const Endpoint& local, std::string datagram, double offset)
            : Socket(local), Datagram(std::move(datagram)), Offset(offset) {}

        UdpSocket Socket;
        std::string Datagram;
        /// From the first update.
        double Offset;
        std::size_t SentCount = 0;
    };

    Endpoint _master;
    double _period;
    std::deque<Member> _members;
    double _start = -1;
    std::size_t _sentCount = 0;
    std::size_t _receivedCount = 0;
};

} // namespace ovelin::test
