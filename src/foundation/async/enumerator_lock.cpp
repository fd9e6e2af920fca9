/*
 * Hands out numbered tickets and lets a waiter in once the serving number reaches its own.
 */
#include "foundation/async/enumerator_lock.h"

namespace ovelin::foundation {

Routine EnumeratorLock::Wait() {
    // Drawn outside the routine, so the order of the calls decides the queue, not the order of
    // first steps.
    return WaitForTurn(_nextTicket++);
}

void EnumeratorLock::Release() {
    // A spare release would otherwise push the serving number past the next ticket and let two
    // holders in.
    if (IsTaken()) ++_nowServing;
}

Routine EnumeratorLock::WaitForTurn(std::uint64_t ticket) {
    while (_nowServing < ticket) WAIT(NextFrame());
}

} // namespace ovelin::foundation
