/*
 * Offers two ways to run routines: handed to the global runner, or stepped in a loop until they
 * end.
 */
#include "foundation/async/executor.h"

#include <iterator>

#include "foundation/async/global_runner.h"
#include "foundation/async/multiple_enumerators.h"

namespace ovelin::foundation {
namespace {

Routine RunGlobally(Routine routine) {
    WAIT(StartCoroutineGlobal(std::move(routine)));
}

void RunToEnd(Routine& routine) {
    // A nested routine is run to its end before the outer one is stepped again; other waits are
    // simply stepped over.
    while (routine.Step()) {
        Routine* nested = routine.Nested();
        if (!nested) continue;
        try {
            RunToEnd(*nested);
        } catch (...) {
            // Hands the error to the waiting routine, which can then deal with it at its own wait.
            routine.FailWait(std::current_exception());
        }
    }
}

} // namespace

// Set up at compile time, so both are ready before any static initialiser runs.
constinit const CoroutineExecutor CoroutineExecutor::Instance;
constinit const DefaultExecutor DefaultExecutor::Instance;

Routine CoroutineExecutor::Execute(Routine routine) const {
    return RunGlobally(std::move(routine));
}

Routine CoroutineExecutor::WhenAll(std::span<Routine> routines) const {
    return MultipleEnumerators::WhenAll(
        {std::make_move_iterator(routines.begin()), std::make_move_iterator(routines.end())});
}

Routine DefaultExecutor::Execute(Routine routine) const {
    RunToEnd(routine);
    return {};
}

Routine DefaultExecutor::WhenAll(std::span<Routine> routines) const {
    // An error leaves the loop, and the routines after it do not run.
    for (Routine& routine : routines) RunToEnd(routine);
    return {};
}

} // namespace ovelin::foundation
