/*
 * Fixes a token's deadline when it is made and compares it with game time at each tick, which the
 * wait routine supplies once a frame.
 */
#include "multiplayer/peers/tools/wait_token_source.h"

#include "multiplayer/peers/tools/local_time.h"

namespace ovelin::multiplayer {
namespace {

Routine GetPollingEnumerator(WaitTokenSourcePtr<> source) {
    while (source->IsLocked()) {
        source->Tick();
        WAIT(NextFrame());
    }
}

} // namespace

Routine WaitToken::WaitHandle() const {
    return GetPollingEnumerator(_waitTokenSource);
}

WaitTokenSource<void>::WaitTokenSource(std::optional<float> timeout) {
    if (timeout) _expirationTime = LocalTime::Now() + *timeout;
}

void WaitTokenSource<void>::Tick() {
    // A time-out of 5 set at 10 still holds at exactly 15, and lapses at the first tick after
    // that.
    if (_expirationTime && LocalTime::Now() > *_expirationTime) _isLocked = false;
}

} // namespace ovelin::multiplayer
