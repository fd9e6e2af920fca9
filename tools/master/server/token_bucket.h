#pragma once

#include <limits>

namespace ovelin::master {

/// How fast a bucket fills and how much it holds. Both are positive.
struct RateLimit {
    double PerSecond = 1;
    double Burst = 1;

    /// An empty bucket is full again after this long.
    double SecondsToFill() const { return Burst / PerSecond; }
};

/// Lets through a steady rate, and a burst after a quiet while. A new bucket is full.
/// Times are in seconds and never go back; the limit is given to each call, so that a bucket is
/// small enough to keep one for every address.
class TokenBucket {
public:
    /// Takes `amount` if the bucket holds it, and otherwise takes nothing.
    bool Take(const RateLimit& limit, double amount, double now);
    /// Whether `Take` would take `amount` now.
    bool Holds(const RateLimit& limit, double amount, double now) const {
        return TokensAt(limit, now) >= amount;
    }

private:
    double TokensAt(const RateLimit& limit, double now) const;

    double _tokens = 0;
    /// When `_tokens` was counted: never, at first, so that the first call finds the bucket full.
    double _fillTime = -std::numeric_limits<double>::infinity();
};

} // namespace ovelin::master
