#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "engine/net/endpoint.h"
#include "multiplayer/peers/contracts/requests.h"
#include "multiplayer/peers/contracts/responses.h"

namespace ovelin::master {

struct Registration {
    multiplayer::HostRegistrationRequest Host;
    /// Where it came from. Nobody else can change or remove it.
    Endpoint Owner;
    double RenewalTime;
};

/// The hosts that are waiting for players. Times are in seconds and never go back.
class HostRegistry {
public:
    static constexpr double LapseSeconds = 30;
    static constexpr std::size_t MaxRegistrations = 4096;
    /// More than any search tries, and it limits what a single request can make the server send.
    static constexpr std::size_t MaxListedHosts = 100;

    /// So that one address cannot take every place.
    explicit HostRegistry(std::size_t maxPerAddress = MaxRegistrations)
        : _maxPerAddress(maxPerAddress) {}

    /// False when the id belongs to another endpoint, or a new one finds no room, overall or at
    /// its address. A renewal always finds room. Unless `isFirst`, a renewal keeps its place in the
    /// lists, and a new registration comes after all others.
    bool Register(Registration registration, bool isFirst = true);
    void Unregister(const std::string& hostId, const Endpoint& sender);
    void DropLapsed(double now);

    /// Null for an unknown id. The result is good until the next change.
    const Registration* Find(const std::string& hostId) const;
    /// The last to be put first come first, so every host has its turn in a list that is cut.
    std::vector<multiplayer::HostListResponse::Host> List(const std::string& gameVersion,
                                                          const std::string& filter) const;

private:
    std::size_t CountAt(IpAddress address) const;

    std::size_t _maxPerAddress;
    /// The last comes first in the lists.
    std::vector<Registration> _registrations;
};

} // namespace ovelin::master
