#pragma once

#include <cstddef>
#include <deque>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/net/udp_socket.h"

struct _ENetHost;
struct _ENetPeer;

namespace ovelin::test {

/// A port of a stranger's own, with its place or places.
struct PortDeleter {
    void operator()(_ENetHost* host) const;
};
using Port = std::unique_ptr<_ENetHost, PortDeleter>;

/// Somebody at one address who asks a host for places from many ports and never greets, and asks
/// again for each place that ends. ENet's clock is the process's own, so it is stepped with the
/// game's peers at the same time.
class Stranger {
public:
    /// One who does not answer asks once for its places, and then reads nothing, so that they are
    /// never opened.
    Stranger(IpAddress address, const Endpoint& target, std::size_t portCount,
             std::size_t placesPerPort, bool isAnswering = true);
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
    Endpoint _target;
    bool _isAnswering;
    bool _hasAsked = false;
    std::vector<Port> _ports;
    /// When each place that it holds was given.
    std::unordered_map<const _ENetPeer*, double> _givenTimes;
    std::size_t _mostHeld = 0;
    double _longestHeld = 0;
    std::size_t _endedCount = 0;
};

/// Somebody at one address who asks the master server to join a host at a steady rate, proves each
/// ticket that it is given from two ports of its own, opens a place from each and never greets.
class IntroducedStranger {
public:
    IntroducedStranger(IpAddress address, const Endpoint& master, std::string hostId,
                       double asksPerSecond);
    IntroducedStranger(const IntroducedStranger&) = delete;
    IntroducedStranger& operator=(const IntroducedStranger&) = delete;
    ~IntroducedStranger();

    void Update(double now);

    std::size_t HeldCount() const;
    std::size_t MostHeld() const { return _mostHeld; }
    std::size_t TicketCount() const { return _ticketCount; }

private:
    struct Attempt {
        Port Host;
        Endpoint Target;
        std::string Probe;
        bool HasProbed = false;
        bool HasDialled = false;
    };

    IpAddress _address;
    Endpoint _master;
    std::string _hostId;
    double _period;
    double _nextAskTime = -1;
    std::size_t _askCount = 0;
    UdpSocket _socket;
    std::deque<Attempt> _attempts;
    std::size_t _mostHeld = 0;
    std::size_t _ticketCount = 0;
};

} // namespace ovelin::test
