/*
 * Keeps the waiting hosts in one vector whose order is the reverse of the order in the lists.
 * `Register` chooses between updating in place, moving to an end and refusing, and `List` reads
 * from the back until its limit is reached. A host id occurs at most once, since a registration is
 * added only after `Find` has not found its id.
 */
#include "master/server/host_registry.h"

#include <algorithm>

namespace ovelin::master {

using namespace multiplayer;

bool HostRegistry::Register(Registration registration, bool isFirst) {
    const auto own = std::ranges::find_if(_registrations, [&](const Registration& entry) {
        return entry.Owner == registration.Owner && entry.Host.HostId == registration.Host.HostId;
    });
    if (own != _registrations.end() && !isFirst) {
        *own = std::move(registration);
        return true;
    }
    // A renewal leaves its own place first.
    if (own != _registrations.end()) _registrations.erase(own);
    // The sender's own entry is gone by now, so an id that is still found belongs to another
    // endpoint.
    if (Find(registration.Host.HostId) || _registrations.size() >= MaxRegistrations ||
        CountAt(registration.Owner.Address) >= _maxPerAddress)
        return false;
    // With A and B held in that order, a first C gives A, B, C and is listed before both. If C is
    // not first, the vector is C, A, B and the list reads B, A, C.
    _registrations.insert(isFirst ? _registrations.end() : _registrations.begin(),
                          std::move(registration));
    return true;
}

void HostRegistry::Unregister(const std::string& hostId, const Endpoint& sender) {
    std::erase_if(_registrations, [&](const Registration& entry) {
        return entry.Owner == sender && entry.Host.HostId == hostId;
    });
}

void HostRegistry::DropLapsed(double now) {
    // Their places are not in the order of renewal.
    std::erase_if(_registrations, [now](const Registration& entry) {
        // A host renewed exactly `LapseSeconds` ago still stays.
        return now - entry.RenewalTime > LapseSeconds;
    });
}

std::size_t HostRegistry::CountAt(IpAddress address) const {
    return std::ranges::count(_registrations, address,
                              [](const Registration& entry) { return entry.Owner.Address; });
}

const Registration* HostRegistry::Find(const std::string& hostId) const {
    const auto found = std::ranges::find_if(
        _registrations, [&](const Registration& entry) { return entry.Host.HostId == hostId; });
    return found == _registrations.end() ? nullptr : &*found;
}

std::vector<HostListResponse::Host> HostRegistry::List(const std::string& gameVersion,
                                                       const std::string& filter) const {
    // Not a wildcard: that would lead the public search into private games.
    const std::string_view gameType = filter == PublicGameFilter ? PublicGameType : filter;

    std::vector<HostListResponse::Host> hosts;
    for (auto entry = _registrations.rbegin(); entry != _registrations.rend(); ++entry) {
        const HostRegistrationRequest& host = entry->Host;
        if (host.GameVersion != gameVersion || host.GameType != gameType) continue;
        // Tells only whether there is a password, not what it is.
        hosts.push_back({host.HostId, host.LobbyName, host.GameType, !host.Password.empty()});
        if (hosts.size() == MaxListedHosts) break;
    }
    return hosts;
}

} // namespace ovelin::master
