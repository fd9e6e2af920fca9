/*
 * Simulates many senders whose datagrams are spread evenly over time.
 */
#include "support/network/crowd.h"

namespace ovelin::test {

Crowd::Crowd(IpAddress first, std::size_t count, const Endpoint& master, double perSecond,
             const std::function<std::string(std::size_t)>& datagram)
    : _master(master), _period(1 / perSecond) {
    for (std::size_t i = 0; i < count; ++i) {
        // Four members at 2 per second have a period of 0.5 and offsets of 0, 0.125, 0.25 and
        // 0.375.
        _members.emplace_back(Endpoint{{first.Bits + static_cast<std::uint32_t>(i)}, 0},
                              datagram(i), _period * static_cast<double>(i) / count);
    }
}

void Crowd::Update(double now) {
    if (_start < 0) _start = now;
    for (Member& member : _members) {
        // Due times are computed from the count, so a late update catches up on every datagram
        // missed.
        while (_start + member.Offset + _period * static_cast<double>(member.SentCount) <= now) {
            member.Socket.Send(_master, member.Datagram);
            ++member.SentCount;
            ++_sentCount;
        }
        while (member.Socket.Receive()) ++_receivedCount;
    }
}

} // namespace ovelin::test
