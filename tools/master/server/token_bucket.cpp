/*
 * Refills a bucket only when it is asked, from the time passed.
 */
#include "master/server/token_bucket.h"

#include <algorithm>

namespace ovelin::master {

bool TokenBucket::Take(const RateLimit& limit, double amount, double now) {
    // Must come before `_fillTime` moves, or the tokens gained since then are lost.
    _tokens = TokensAt(limit, now);
    _fillTime = std::max(_fillTime, now);
    if (_tokens < amount) return false;
    _tokens -= amount;
    return true;
}

double TokenBucket::TokensAt(const RateLimit& limit, double now) const {
    if (now <= _fillTime) return _tokens;
    // The first call sees infinite time passed, hence `Burst`. At 8 per second, 10 tokens become
    // 26 after 2 s.
    return std::min(limit.Burst, _tokens + (now - _fillTime) * limit.PerSecond);
}

} // namespace ovelin::master
