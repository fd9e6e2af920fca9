#pragma once

#include <cstddef>
#include <cstdint>
#include <list>
#include <unordered_map>

#include "engine/net/endpoint.h"
#include "master/server/token_bucket.h"

namespace ovelin::master {

/// Splits a share of what a host's address may be sent evenly among the addresses that ask to join
/// it, in a bounded space, so that strangers at many addresses cannot take a friend's part.
///
/// Each pair of a host's address and an address that asks has a bucket of bytes. It fills with the
/// share's rate over the number of addresses that ask to join that host's address now, and holds
/// the share's burst over that number, or one introduction if that is more: the first introduction
/// of a new asker passes at once, and an asker saves up more only while few ask. A pair is
/// forgotten once it has been quiet for as long as its bucket takes to fill from empty, which loses
/// nothing. Only the pair quiet the longest is looked at for that, so one behind it may stay
/// longer, which takes nothing but room. When the book is full, the pair quiet the longest makes
/// room.
class AskerBook {
public:
    /// Both are positive.
    AskerBook(std::size_t capacity, const RateLimit& share) : _capacity(capacity), _share(share) {}

    /// Takes `size` bytes, an introduction to the host's address, from the part of the asker if it
    /// holds them. The asker counts as asking at `now`, which never goes back.
    bool Take(IpAddress host, IpAddress asker, double size, double now);
    void ForgetQuiet(double now);
    std::size_t Size() const { return _byPair.size(); }

private:
    struct Page {
        IpAddress Host;
        IpAddress Asker;
        double ActiveTime;
        /// Of the last introduction, which the bucket holds whatever the names in it.
        double IntroductionSize;
        TokenBucket Bytes;
    };
    using Pages = std::list<Page>;

    RateLimit LimitOf(const Page& page) const;
    void ForgetLongestQuiet();

    std::size_t _capacity;
    RateLimit _share;
    /// The most recently active first.
    Pages _pages;
    std::unordered_map<std::uint64_t, Pages::iterator> _byPair;
    /// How many addresses ask to join each host's address, in step with the pages.
    std::unordered_map<std::uint32_t, std::size_t> _askerCounts;
};

} // namespace ovelin::master
