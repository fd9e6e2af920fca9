#pragma once

#include <cstddef>
#include <cstdint>
#include <list>
#include <unordered_map>

#include "engine/net/endpoint.h"
#include "master/server/token_bucket.h"

namespace ovelin::master {

/// What the server remembers of each address that it deals with, in a bounded space.
///
/// An address that has been quiet for `forgetSeconds` is forgotten. Given the longest time that
/// any of its buckets takes to fill, that loses nothing, since they are all full again by then.
/// When the book is full, the address that has been quiet the longest makes room, and comes back
/// with full buckets.
class AddressBook {
public:
    struct Entry {
        TokenBucket Lists;
        TokenBucket Connections;
        TokenBucket Bytes;
        TokenBucket Renewals;
    };

    /// Both are positive.
    AddressBook(std::size_t capacity, double forgetSeconds)
        : _capacity(capacity), _forgetSeconds(forgetSeconds) {}

    /// The entry of the address, a new one if it is not known. The address counts as active at
    /// `now`, which never goes back. The reference is good until the next call.
    Entry& Of(IpAddress address, double now);
    void ForgetQuiet(double now);
    std::size_t Size() const { return _byAddress.size(); }

private:
    struct Page {
        IpAddress Address;
        double ActiveTime;
        Entry Content;
    };
    using Pages = std::list<Page>;

    std::size_t _capacity;
    double _forgetSeconds;
    /// The most recently active first.
    Pages _pages;
    std::unordered_map<std::uint32_t, Pages::iterator> _byAddress;
};

} // namespace ovelin::master
