/*
 * Runs a game frame by frame and takes it down in order. `Step` moves the clock, then lets
 * deferred work, systems, components and routines act in a fixed sequence. Objects and components
 * that are to go wait in the doomed lists until drawing is over, and destroyed entities are held
 * in memory until `FreeDestroyed`. An exception from deferred work goes into its `Operation`, and
 * one from a system's phase is logged, so neither stops the frame.
 */
#include "engine/scene/world.h"

#include "engine/core/error.h"

namespace ovelin::engine {

World::World(const std::vector<std::filesystem::path>& assetRoots) : _assets(assetRoots) {}

World::~World() {
    // Ending this world makes it current, so another world that was current is remembered and put
    // back at the end.
    Context* other = FindCurrent() == this ? nullptr : FindCurrent();
    MakeCurrent();

    Quit();
    // What ends may start a routine or make an object, so this goes on until all is quiet.
    do {
        _scenes.UnloadAll();
        _scheduler.Clear();
        _deferred.clear();
        FreeDestroyed();
    } while (!_scenes.Loaded().empty());
    _assets.UnloadAll();
    while (!_systems.empty()) {
        // Taken off the list before it is destroyed, so that its destructor can find only the
        // older systems, which still exist.
        const std::unique_ptr<ISystem> newest = std::move(_systems.back());
        _systems.pop_back();
    }

    if (other) other->MakeCurrent();
}

void World::Step(float seconds) {
    MakeCurrent();
    AdvanceClock(seconds);

    RunDeferred();
    RunPhase(FramePhase::Input);
    RunPhase(FramePhase::Interaction);
    StartNewComponents();
    RunPhysicsSteps();
    CallRunning(&Component::OnFrame);
    _scheduler.RunFrame();

    // Again, so that nothing is drawn before it has started.
    StartNewComponents();
    CallRunning(&Component::OnAnimate);
    CallRunning(&Component::OnLateFrame);
    RunPhase(FramePhase::Layout);
    RunPhase(FramePhase::Draw);
    _scheduler.RunEndOfFrame();

    // Destruction waits until here so that drawing and the end-of-frame routines still find the
    // frame's objects. Memory is let go only after the scheduler's sweep.
    DestroyDoomed();
    _scheduler.Sweep();
    FreeDestroyed();
    RunPhase(FramePhase::End);
}

void World::Quit() {
    // The flag is set before the hooks run, so a hook that calls `Quit` returns at once, and so
    // does the destructor after an earlier quit.
    if (std::exchange(_hasQuit, true)) return;
    MakeCurrent();
    // Goes over a copy, since a hook may add components to the list. The copy also keeps each one
    // alive until the loop ends.
    for (const auto& component : std::vector(_components)) {
        if (!component->IsDestroyed() && !component->_hasFailed)
            component->Call(&Component::OnApplicationQuit);
    }
}

Operation World::Defer(std::function<void()> work) {
    _deferred.push_back({std::move(work), {}});
    return _deferred.back().Result;
}

void World::FailMissingSystem(const std::type_info& type) {
    throw InvalidOperationError("This world has no " + TypeName(type));
}

void World::DestroyLater(SceneObject& object, float delay) {
    _doomedObjects.push_back({object, GetClock().Time + delay});
}

void World::RunDeferred() {
    // The list is emptied first: work that defers more work fills the next frame's list instead of
    // prolonging this loop.
    for (const auto& [work, result] : std::exchange(_deferred, {})) {
        try {
            work();
            result.Complete();
        } catch (...) {
            result.Complete(std::current_exception());
        }
    }
}

// The loops below go by index, since what they call may add to the lists.

void World::RunPhase(FramePhase phase) {
    // The count is fixed beforehand, so a system added during a phase first acts in the next one.
    for (std::size_t i = 0, count = _systems.size(); i < count; ++i) {
        try {
            _systems[i]->OnPhase(phase);
        } catch (...) {
            const ISystem& system = *_systems[i];
            LogError("{} failed: {}", TypeName(typeid(system)), Describe(std::current_exception()));
        }
    }
}

void World::StartNewComponents() {
    // The size is read anew each time, so components added by a `Start` are started in the same
    // pass.
    for (std::size_t i = 0; i < _components.size(); ++i) {
        Component& component = *_components[i];
        if (component._isStarted || !component._isRunning) continue;
        component.Start();
    }
}

void World::RunPhysicsSteps() {
    // Catches up in fixed steps. When the clock goes from 0 to 0.05, steps run for 0.02 and 0.04,
    // and the remainder counts towards a later frame; a short frame may run none.
    while (GetClock().HasReached(_physicsTime + PhysicsStep)) {
        _physicsTime += PhysicsStep;
        CallRunning(&Component::OnPhysicsStep);
        RunPhase(FramePhase::Physics);
    }
}

void World::CallRunning(Component::Hook hook) {
    // Components added by a hook are left out of this round; they must be started before they are
    // called.
    for (std::size_t i = 0, count = _components.size(); i < count; ++i) {
        Component& component = *_components[i];
        if (component._isRunning && component._isStarted) component.Call(hook);
    }
}

void World::DestroyDoomed() {
    // Destroying one thing may doom another, so rounds go on until one finds nothing to destroy.
    for (bool destroyedAny = true; destroyedAny;) {
        destroyedAny = false;
        for (const auto& component : std::exchange(_doomedComponents, {})) {
            if (component) component->DestroyNow();
            destroyedAny = true;
        }
        for (const DoomedObject& doomed : std::exchange(_doomedObjects, {})) {
            if (!doomed.Target) continue;
            if (GetClock().HasReached(doomed.Time)) {
                doomed.Target->DestroyNow();
                destroyedAny = true;
            } else {
                // Not due yet: it goes back into the list, which was emptied for this round, and
                // is looked at again next frame.
                _doomedObjects.push_back(doomed);
            }
        }
    }
}

void World::FreeDestroyed() {
    if (_destroyed.empty()) return;
    // Freed only when this returns, with the lists in order again.
    const auto destroyed = std::exchange(_destroyed, {});
    std::erase_if(_components, [](const auto& component) { return component->IsDestroyed(); });
}

} // namespace ovelin::engine
