/*
 * Runs routines on one host object per world, created when first needed, and wraps them so that a
 * throw ends in the log.
 */
#include "foundation/async/global_runner.h"

#include "engine/core/error.h"
#include "engine/scene/world.h"

namespace ovelin::foundation {
namespace {

struct GlobalRunner final : ISystem {
    Handle<Component> Host;
};

} // namespace

RoutineHandle StartCoroutineGlobal(Routine routine) {
    World& world = World::Current();
    Handle<Component>& host = world.GetOrAdd<GlobalRunner>().Host;
    // Also makes a new host when the handle has become empty because the earlier object is gone.
    if (!host) host = world.GetScenes().CreateObject("CoroutineExecutor").AddComponent<Component>();
    return host->StartCoroutine(InternalRoutine(std::move(routine)));
}

Routine InternalRoutine(Routine routine) {
    try {
        WAIT(std::move(routine));
    } catch (...) {
        Log(LogLevel::Error, Describe(std::current_exception()));
    }
}

} // namespace ovelin::foundation
