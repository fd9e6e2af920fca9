#include "master/server/token_bucket.h"

#include <algorithm>

namespace ovelin::master {

bool TokenBucket::Take(const RateLimit& limit, double amount, double now) {
    if (now > _fillTime) {
        _tokens = std::min(limit.Burst, _tokens + (now - _fillTime) * limit.PerSecond);
        _fillTime = now;
    }
    if (_tokens < amount) return false;
    _tokens -= amount;
    return true;
}

} // namespace ovelin::master
