/*
 * Handles the ways out of a routine other than a normal end: dropping its frame and passing errors
 * on.
 */
#include "engine/core/routines/routine.h"

namespace ovelin::engine {

void Routine::Abandon() noexcept {
    detail::PromiseBase* promise = std::exchange(_promise, nullptr);
    // Innermost first, as when a stack unwinds.
    promise->_current.emplace<NextFrame>();
    promise->_frame.destroy();
}

void Routine::EndWithError() {
    // Copied first, since Abandon destroys the promise that holds it.
    const std::exception_ptr error = _promise->_error;
    Abandon();
    std::rethrow_exception(error);
}

void detail::PromiseBase::ThrowError() {
    std::rethrow_exception(std::exchange(_error, nullptr));
}

} // namespace ovelin::engine
