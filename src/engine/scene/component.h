#pragma once

#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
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

    /// Throws `DataError` when its object lacks what the component needs of it: another
    /// component, a child, an animator's flag or state, a field that must name something. Called
    /// before anything of the component runs: once the whole file that made it has been read, or
    /// as it is added in code. Either way, the object is refused.
    virtual void CheckParts() const {}

protected:
    /// A field for `NeedFields` that refers to an object or an asset, with its name.
    struct Reference {
        template <class T>
        Reference(const Handle<T>& field, const char* name)
            : IsSet(static_cast<bool>(field)), Name(name) {}
        template <class T>
        Reference(const std::shared_ptr<T>& field, const char* name)
            : IsSet(field != nullptr), Name(name) {}

        bool IsSet;
        const char* Name;
    };

    /// For `CheckParts`: throws for the first of these fields that names nothing.
    static void NeedFields(std::initializer_list<Reference> fields);

    /// For `CheckParts`: the component of that class on its object.
    template <class T>
    T& NeedComponent() const;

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

    [[noreturn]] static void FailMissingPart(const std::type_info& type);
    /// Whether the hook returned. What it throws is logged, or with `failure` described there.
    bool Call(Hook hook, std::string* failure = nullptr) noexcept;
    void CreateIfActive(std::string* failure = nullptr);
    void Start();
    void Fail();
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
    /// Its `OnCreate` or `OnStart` threw, so nothing more of it runs but `OnDisable` and
    /// `OnDestroy`.
    bool _hasFailed = false;
};

} // namespace ovelin::engine
