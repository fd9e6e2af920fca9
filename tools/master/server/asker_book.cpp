/*
 * Keeps pairs in order of activity, with a map to find them and a count of askers for each host's
 * address. A bucket's limit is worked out from that count at each use, so it shrinks and grows for
 * all askers of a host as others come and go.
 */
#include "master/server/asker_book.h"

#include <algorithm>

namespace ovelin::master {

namespace {

std::uint64_t KeyOf(IpAddress host, IpAddress asker) {
    return std::uint64_t{host.Bits} << 32 | asker.Bits;
}

} // namespace

bool AskerBook::Take(IpAddress host, IpAddress asker, double size, double now) {
    auto found = _byPair.find(KeyOf(host, asker));
    if (found != _byPair.end()) {
        _pages.splice(_pages.begin(), _pages, found->second);
        found->second->ActiveTime = now;
    } else {
        if (_byPair.size() >= _capacity) ForgetLongestQuiet();
        _pages.push_front({host, asker, now, size, {}});
        found = _byPair.emplace(KeyOf(host, asker), _pages.begin()).first;
        ++_askerCounts[host.Bits];
    }
    Page& page = *found->second;
    // Set before `LimitOf` reads it, so that the burst covers this introduction.
    page.IntroductionSize = size;
    return page.Bytes.Take(LimitOf(page), size, now);
}

void AskerBook::ForgetQuiet(double now) {
    while (!_pages.empty() &&
           now - _pages.back().ActiveTime >= LimitOf(_pages.back()).SecondsToFill()) {
        ForgetLongestQuiet();
    }
}

RateLimit AskerBook::LimitOf(const Page& page) const {
    const auto askerCount = static_cast<double>(_askerCounts.at(page.Host.Bits));
    // With a share of 900 a second and a burst of 6000, three askers get 300 and 2000 each. An
    // introduction of 2500 would raise that burst to 2500.
    return {.PerSecond = _share.PerSecond / askerCount,
            .Burst = std::max(page.IntroductionSize, _share.Burst / askerCount)};
}

void AskerBook::ForgetLongestQuiet() {
    // Refers into the list, so the page is popped last.
    const Page& page = _pages.back();
    const auto count = _askerCounts.find(page.Host.Bits);
    if (--count->second == 0) _askerCounts.erase(count);
    _byPair.erase(KeyOf(page.Host, page.Asker));
    _pages.pop_back();
}

} // namespace ovelin::master
