/*
 * Joins routines either by starting them on the global runner and polling their handles, or by
 * stepping or awaiting them inside the result.
 */
#include "foundation/async/multiple_enumerators.h"

#include <algorithm>

#include "foundation/async/global_runner.h"

namespace ovelin::foundation::MultipleEnumerators {
namespace {

Routine WaitWhileBusy(std::vector<RoutineHandle> started) {
    while (!std::ranges::all_of(started, &RoutineHandle::IsDone)) WAIT(NextFrame());
}

} // namespace

// Not a coroutine itself, which is why the routines start during the call and only the polling is
// left to the result.
Routine WhenAll(std::vector<Routine> routines) {
    std::vector<RoutineHandle> started;
    started.reserve(routines.size());
    for (Routine& routine : routines) started.push_back(StartCoroutineGlobal(std::move(routine)));
    return WaitWhileBusy(std::move(started));
}

Routine Combine(std::vector<Routine> routines) {
    while (true) {
        Routine* lastAdvanced = nullptr;
        for (Routine& routine : routines) {
            if (routine.Step()) lastAdvanced = &routine;
        }
        // Ends after a pass in which no routine advanced, so an empty list ends at once.
        if (!lastAdvanced) co_return;
        WAIT(std::move(lastAdvanced->Current()));
    }
}

Routine Then(Routine first, Routine next) {
    WAIT(std::move(first));
    WAIT(std::move(next));
}

Routine Then(Routine first, std::function<void()> action) {
    WAIT(std::move(first));
    action();
}

} // namespace ovelin::foundation::MultipleEnumerators
