/*
 * Waits by testing the source's flag once a frame, without any wait if it is already unlocked.
 */
#include "foundation/async/wait_token_source.h"

namespace ovelin::foundation {
namespace {

Routine WaitWhileLocked(const WaitTokenSource<>& source) {
    while (source.IsLocked()) WAIT(NextFrame());
}

} // namespace

Routine WaitToken::WaitHandle() const {
    return WaitWhileLocked(*_source);
}

} // namespace ovelin::foundation
