#pragma once

#include <deque>

#include "engine/core/random.h"
#include "support/network/loopback.h"

namespace ovelin::test {

/// A bad network on loopback. Each endpoint gets a stand-in, and what A sends to B's stand-in
/// reaches B from A's, unless it is dropped. Peers that are given the master server's stand-in
/// only ever learn of stand-ins, so all their traffic passes through here.
///
/// Which datagrams are dropped follows from `OVELIN_RELAY_SEED`, or 1. A test's loss above 0 gives
/// way to `OVELIN_RELAY_LOSS`, when that is set, so that one sweep tries every lossy test over many
/// seeds and losses. Either throws `std::invalid_argument` when it is not a number that fits.
class LossyRelay {
public:
    explicit LossyRelay(const Endpoint& master);

    /// From now on drops this share of datagrams, from 0 to 1.
    void SetLoss(float share);
    float Loss() const { return _loss; }

    /// What the peers are to take for the master server.
    Endpoint MasterStandIn() { return SocketFor(_master).LocalEndpoint(); }
    /// Forwards or drops what has arrived.
    void Update();
    int DroppedCount() const { return _droppedCount; }
    /// Whether about the share that was asked for has been dropped: at least half of it.
    bool HasDroppedItsShare() const {
        return _droppedCount > 0 && _droppedCount >= _loss * _seenCount / 2;
    }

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
    Random _random;
    float _loss = 0;
    int _seenCount = 0;
    int _droppedCount = 0;
};

} // namespace ovelin::test
