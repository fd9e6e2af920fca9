#pragma once

#include <algorithm>
#include <cstddef>

#include "master/server/token_bucket.h"

namespace ovelin::master {

/// What the server does for one address, so that nobody can scan the PINs of private games, take
/// every place or turn the server's answers on somebody else. An address may stand for several
/// players behind one router: a game renews its host every 5 s, lists hosts at most every 2 s and
/// asks for a connection at most twice a second, so four of them notice nothing of the defaults.
struct Limits {
    RateLimit Lists{.PerSecond = 4, .Burst = 16};
    RateLimit Connections{.PerSecond = 8, .Burst = 32};
    /// In bytes. The burst holds a full list of hosts with the longest ASCII names, but only 76 of
    /// one whose names are in 3-byte characters.
    RateLimit Bytes{.PerSecond = 32 * 1024, .Burst = 20 * 1024};
    /// Registrations and renewals that put a host first in the lists, enough for four hosts that
    /// renew every 5 s. Beyond them a renewal keeps its host where it is, so renewing fast gains
    /// nothing.
    RateLimit Renewals{.PerSecond = 1, .Burst = 4};
    std::size_t HostsPerAddress = 8;
    /// How many addresses are remembered at most.
    std::size_t Addresses = 65'536;

    double LongestFill() const {
        return std::max({Lists.SecondsToFill(), Connections.SecondsToFill(), Bytes.SecondsToFill(),
                         Renewals.SecondsToFill()});
    }
};

} // namespace ovelin::master
