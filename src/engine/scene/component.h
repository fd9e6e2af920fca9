#pragma once

#include <string_view>
#include <vector>

#include "engine/assets/fields.h"
#include "engine/core/routines/routine.h"
#include "engine/scene/handle.h"

namespace ovelin::engine {

class SceneObject;
class Transform;
class World;

/// A piece of behaviour on a scene object. The world calls its hooks; one that throws is logged.
///
/// A component has no object while it is being constructed: its work begins in `OnCreate`.
class Component : public Entity {
public:
    /// Throws once the component has been destroyed.
    SceneObject& Object() const { return *_object; }
    Transform& GetTransform() const;
    World& GetWorld() const { return *_world; }

    bool IsEnabled() const { return _isEnabled; }
    void SetEnabled(bool isEnabled);
    /// Whether it is enabled on an active object: true from `OnEnable` to `OnDisable`.
    bool IsRunning() const { return _isRunning; }

    /// Performs the routine's first step at once. The routine stops when the object is deactivated
    /// or the component destroyed, but not when it is merely disabled. On an inactive object
    /// nothing starts, and an error is logged.
    RoutineHandle StartCoroutine(Routine routine);
    void StopAllCoroutines();

    /// Destroys the component alone, at the end of the frame.
    void Destroy();
    /// Destroys it now. Its memory lasts until the end of the frame.
    void DestroyNow();

    /// Lists what scenes and templates may set. They do so before `OnCreate`.
    virtual void Fields(FieldList& /*fields*/) {}

    /// Called when its fields have been read from a file; throws `DataError` if they make no sense.
    virtual void Validate() const {}

protected:
    /// Once, when the object is first active, even if the component is disabled.
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    /// Once, before the first of the per-frame hooks below.
    virtual void OnStart() {}

    /// Every `World::PhysicsStep` seconds of game time.
    virtual void OnPhysicsStep() {}
    virtual void OnFrame() {}
    /// After the frame's routines: clips, skeletons and particles move here.
    virtual void OnAnimate() {}
    /// After everything has moved, for what follows something else.
    virtual void OnLateFrame() {}

    virtual void OnParentChanged() {}
    virtual void OnApplicationQuit() {}
    virtual void OnDisable() {}
    /// Once, if `OnCreate` was called. The object is still whole.
    virtual void OnDestroy() {}

private:
    friend class SceneLoading;
    friend class SceneObject;
    friend class World;

    using Hook = void (Component::*)();

    void Call(Hook hook) noexcept;
    void CreateIfActive();
    void UpdateRunning();
    void Shutdown();

    Handle<SceneObject> _object;
    World* _world = nullptr;
    std::vector<RoutineHandle> _routines;
    bool _isEnabled = true;
    bool _isCreated = false;
    bool _isRunning = false;
    bool _isStarted = false;
    bool _isShutDown = false;
};

} // namespace ovelin::engine
