#pragma once

#include <cstddef>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/net/endpoint.h"

struct _ENetHost;
struct _ENetPeer;

namespace ovelin::test {

/// Somebody at one address who asks a host for places from many ports and never greets, and asks
/// again for each place that ends. ENet's clock is the process's own, so it is stepped with the
/// game's peers at the same time.
class Stranger {
public:
    Stranger(IpAddress address, const Endpoint& target, std::size_t portCount,
             std::size_t placesPerPort);
    Stranger(const Stranger&) = delete;
    Stranger& operator=(const Stranger&) = delete;
    ~Stranger();

    void Update(double now);

    /// The places that it holds now, as it sees them.
    std::size_t HeldCount() const;
    /// The most that it has held at once, and the longest that it has held one.
    std::size_t MostHeld() const { return _mostHeld; }
    double LongestHeld() const { return _longestHeld; }
    /// How many places were given it and then taken back.
    std::size_t EndedCount() const { return _endedCount; }

private:
    struct HostDeleter {
        void operator()(_ENetHost* host) const;
    };

    Endpoint _target;
    std::vector<std::unique_ptr<_ENetHost, HostDeleter>> _ports;
    /// When each place that it holds was given.
    std::unordered_map<const _ENetPeer*, double> _givenTimes;
    std::size_t _mostHeld = 0;
    double _longestHeld = 0;
    std::size_t _endedCount = 0;
};

} // namespace ovelin::test
