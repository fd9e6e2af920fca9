#pragma once

#include "master/server/server.h"
#include "support/network/lossy_relay.h"

namespace ovelin::test {

/// A real master server on a loopback port, run by the test's own thread and clock.
class TestNetwork {
public:
    explicit TestNetwork(const master::Limits& limits = {}) : _master(AnyLoopbackPort, limits) {}

    /// Peers that are given this talk to the master server, and to each other, directly.
    Endpoint MasterEndpoint() const { return _master.LocalEndpoint(); }
    /// Peers that are given `Relay().MasterStandIn()` talk through the relay.
    LossyRelay& Relay() { return _relay; }

    /// Call it once a frame with the game time.
    void Update(double now);
    /// From now on requests go unanswered.
    void StopMaster() { _isMasterRunning = false; }

private:
    master::Server _master;
    bool _isMasterRunning = true;
    LossyRelay _relay{_master.LocalEndpoint()};
};

} // namespace ovelin::test
