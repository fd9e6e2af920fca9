#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <typeinfo>
#include <utility>
#include <vector>

#include "engine/assets/assets.h"
#include "engine/core/context.h"
#include "engine/core/routines/scheduler.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/scenes.h"
#include "engine/scene/screen.h"
#include "engine/scene/system.h"

namespace ovelin::engine {

/// Everything that a running game is: scenes, routines, assets, time and devices.
/// It moves only when it is stepped, so a test can run one, or several, as fast as it likes.
class World final : public Context {
public:
    static constexpr float PhysicsStep = 0.02f;

    /// See `Assets` for the roots. The new world becomes the thread's current one.
    explicit World(const std::vector<std::filesystem::path>& assetRoots = {});
    /// Quits, then ends the scenes, the routines, the assets and last the systems, newest first.
    ~World();

    /// Throws `InvalidOperationError` on a thread without a world.
    static World& Current() { return static_cast<World&>(Context::Current()); }

    /// Makes this the current world and runs one frame; docs/architecture.md lists its steps.
    void Step(float seconds);

    /// Tells every component, once, that the application is quitting.
    void Quit();

    Assets& GetAssets() { return _assets; }
    Scenes& GetScenes() { return _scenes; }
    Scheduler& GetScheduler() { return _scheduler; }
    ComponentRegistry& GetComponentRegistry() { return _componentRegistry; }
    Screen& GetScreen() { return _screen; }

    /// Changes whenever an object is added, moved in its tree, shown, hidden or destroyed, or a
    /// component begins or ceases to run: for those who keep a list made from the trees.
    std::uint64_t HierarchyVersion() const { return _hierarchyVersion; }

    /// Does `work` at the beginning of the next frame.
    Operation Defer(std::function<void()> work);

    /// Adds a system. In each phase the systems act in the order they were added.
    template <std::derived_from<ISystem> T, class... Args>
    T& Add(Args&&... args) {
        auto system = std::make_unique<T>(std::forward<Args>(args)...);
        T& added = *system;
        _systems.push_back(std::move(system));
        return added;
    }

    /// The system that is a `T`, or null. This searches: keep the result where it is used often.
    template <class T>
    T* Find() const {
        for (const auto& system : _systems) {
            if (auto* found = dynamic_cast<T*>(system.get())) return found;
        }
        return nullptr;
    }

    /// Throws `InvalidOperationError` when the world has no such system.
    template <class T>
    T& Get() const {
        T* found = Find<T>();
        if (!found) FailMissingSystem(typeid(T));
        return *found;
    }

    /// Adds the system on first use. This is the home of what would otherwise be static.
    template <std::derived_from<ISystem> T>
    T& GetOrAdd() {
        T* found = Find<T>();
        return found ? *found : Add<T>();
    }

private:
    friend class Component;
    friend class SceneObject;

    struct Deferred {
        std::function<void()> Work;
        Operation Result;
    };
    struct DoomedObject {
        Handle<SceneObject> Target;
        double Time;
    };

    [[noreturn]] static void FailMissingSystem(const std::type_info& type);

    void NoteHierarchyChange() { ++_hierarchyVersion; }
    void Enlist(Component& component) { _components.push_back(Share(component)); }
    void DestroyLater(SceneObject& object, float delay);
    void DestroyLater(Component& component) { _doomedComponents.emplace_back(component); }
    void KeepUntilEndOfFrame(Entity& entity) { _destroyed.push_back(Share(entity)); }

    void RunDeferred();
    void RunPhase(FramePhase phase);
    void StartNewComponents();
    void RunPhysicsSteps();
    void CallRunning(Component::Hook hook);
    void DestroyDoomed();
    void FreeDestroyed();

    std::vector<std::unique_ptr<ISystem>> _systems;
    Assets _assets;
    ComponentRegistry _componentRegistry;
    Screen _screen;
    Scheduler _scheduler{GetClock()};
    Scenes _scenes{*this};

    /// In the order of their `OnCreate`, which is the order of all their other hooks.
    std::vector<std::shared_ptr<Component>> _components;
    std::vector<Deferred> _deferred;
    std::vector<DoomedObject> _doomedObjects;
    std::vector<Handle<Component>> _doomedComponents;
    std::vector<std::shared_ptr<Entity>> _destroyed;
    double _physicsTime = 0;
    std::uint64_t _hierarchyVersion = 0;
    bool _hasQuit = false;
};

/// A world frees its routines before anything else of itself.
template <>
inline constexpr bool OutlivesRoutines<World> = true;

} // namespace ovelin::engine
