/*
 * Keeps a list in order of activity and a map from address to list node, changed together, so that
 * finding, refreshing and dropping an address need no search through the list.
 */
#include "master/server/address_book.h"

namespace ovelin::master {

AddressBook::Entry& AddressBook::Of(IpAddress address, double now) {
    if (const auto found = _byAddress.find(address.Bits); found != _byAddress.end()) {
        // Splicing moves the node without copying it, so the iterator in the map stays valid.
        _pages.splice(_pages.begin(), _pages, found->second);
        found->second->ActiveTime = now;
        return found->second->Content;
    }
    if (_byAddress.size() >= _capacity) {
        _byAddress.erase(_pages.back().Address.Bits);
        _pages.pop_back();
    }
    _pages.push_front({address, now, {}});
    _byAddress.emplace(address.Bits, _pages.begin());
    return _pages.front().Content;
}

void AddressBook::ForgetQuiet(double now) {
    // Those in front were active later, so the first that is recent enough ends the search.
    while (!_pages.empty() && now - _pages.back().ActiveTime >= _forgetSeconds) {
        _byAddress.erase(_pages.back().Address.Bits);
        _pages.pop_back();
    }
}

} // namespace ovelin::master
