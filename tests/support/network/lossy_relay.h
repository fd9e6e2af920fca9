#pragma once

#include <deque>

#include "engine/core/random.h"
#include "support/network/loopback.h"

namespace ovelin::test {

/// A bad network on loopback. Each endpoint gets a stand-in, and what A sends to B's stand-in
/// reaches B from A's, unless it is dropped. Peers that are given the master server's stand-in
/// only ever learn of stand-ins, so all their traffic passes through here.
class LossyRelay {
public:
    explicit LossyRelay(const Endpoint& master) : _master(master) {}

    /// The share of datagrams to drop, from 0 to 1. It may be changed at any time.
    float Loss = 0;

    /// What the peers are to take for the master server.
    Endpoint MasterStandIn() { return SocketFor(_master).LocalEndpoint(); }
    /// Forwards or drops what has arrived.
    void Update();
    int DroppedCount() const { return _droppedCount; }

private:
    struct StandIn {
        explicit StandIn(const Endpoint& real) : Real(real) {}

        Endpoint Real;
        UdpSocket Socket{AnyLoopbackPort};
    };

    UdpSocket& SocketFor(const Endpoint& real);

    Endpoint _master;
    /// In the order they were made, so that the same datagrams are dropped in every run.
    std::deque<StandIn> _standIns;
    Random _random{1};
    int _droppedCount = 0;
};

} // namespace ovelin::test
