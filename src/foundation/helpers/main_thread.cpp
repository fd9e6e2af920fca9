/*
 * Lets the first component created in a world hold its single slot, and destroys those that come
 * while it lives.
 */
#include "foundation/helpers/main_thread.h"

#include "engine/scene/world.h"

namespace ovelin::foundation {
namespace {

struct MainThreadSlot final : ISystem {
    Handle<MainThread> Singleton;
};

} // namespace

void MainThread::OnCreate() {
    Handle<MainThread>& singleton = GetWorld().GetOrAdd<MainThreadSlot>().Singleton;
    // The handle is empty once its component has gone, so a later one can take over.
    if (singleton) {
        LogWarning("Multiple MainThread InvokePumps were added to the scene.");
        Destroy();
    } else {
        singleton = *this;
    }
}

} // namespace ovelin::foundation
