/*
 * Carries a component through its life: created once its object is active, switched on and off,
 * started, and shut down once. `UpdateRunning` compares the flags with `_isRunning` and calls
 * `OnEnable` or `OnDisable` only on a change, so it may be called at any time. Hooks go through
 * `Call`, which turns exceptions into a log entry or a message for the caller.
 */
#include "engine/scene/component.h"

#include <utility>

#include <fmt/core.h>

#include "engine/core/error.h"
#include "engine/core/log.h"
#include "engine/core/type_name.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"

namespace ovelin::engine {

Transform& Component::GetTransform() const {
    return Object().GetTransform();
}

void Component::SetEnabled(bool isEnabled) {
    _isEnabled = isEnabled;
    UpdateRunning();
}

RoutineHandle Component::StartCoroutine(Routine routine) {
    if (!Object().IsActive()) {
        LogError("{} cannot start a routine: \"{}\" is inactive", TypeName(typeid(*this)),
                 Object().Path());
        return {};
    }
    // Finished routines are dropped only here, which keeps the list from growing with every start.
    std::erase_if(_routines, [](const RoutineHandle& handle) { return handle.IsDone(); });
    // Listed before the start, because the first step runs at once and may already call
    // `StopAllCoroutines`.
    _routines.push_back(RoutineHandle::Create());
    return _world->GetScheduler().Start(std::move(routine), _routines.back());
}

void Component::StopAllCoroutines() {
    for (const RoutineHandle& handle : _routines) handle.Stop();
    _routines.clear();
}

void Component::Destroy() {
    if (!IsDestroyed()) _world->DestroyLater(*this);
}

void Component::DestroyNow() {
    if (_isShutDown) return;
    // The object's list may hold the last pointer to this component, and the lines after the erase
    // still use its members.
    _world->KeepUntilEndOfFrame(*this);
    Shutdown();
    if (_object) std::erase(_object->_components, Share(*this));
    _object = nullptr;
    _world->NoteHierarchyChange();
    // Handles read as empty from here on, so this comes after `Shutdown`: `OnDisable` and
    // `OnDestroy` can still be reached through them.
    MarkDestroyed();
}

void Component::FailMissingPart(const std::type_info& type) {
    throw DataError(fmt::format("needs a {} on its object", TypeName(type)));
}

void Component::NeedFields(std::initializer_list<Reference> fields) {
    for (const Reference& field : fields) {
        if (!field.IsSet)
            throw DataError(fmt::format("the field \"{}\" names nothing", field.Name));
    }
}

bool Component::Call(Hook hook, std::string* failure) noexcept {
    try {
        (this->*hook)();
        return true;
    } catch (...) {
        const std::string problem = Describe(std::current_exception());
        if (failure) *failure = problem;
        else {
            LogError("{} of \"{}\" failed: {}", TypeName(typeid(*this)),
                     _object ? _object->Path() : "", problem);
        }
        return false;
    }
}

void Component::CreateIfActive(std::string* failure) {
    if (_isCreated || _isShutDown || !_object->IsActive()) return;
    // Set before the hook runs, so that a nested call cannot run `OnCreate` twice.
    _isCreated = true;
    _world->Enlist(*this);
    if (!Call(&Component::OnCreate, failure)) Fail();
}

void Component::Start() {
    _isStarted = true;
    if (!Call(&Component::OnStart)) Fail();
}

void Component::Fail() {
    // What it has not set up would be used by every later hook and by its routines. Only what
    // undoes the set-up still runs, since the world may hold what was set up before the failure.
    _hasFailed = true;
    if (std::exchange(_isRunning, false)) {
        _world->NoteHierarchyChange();
        Call(&Component::OnDisable);
    }
    StopAllCoroutines();
}

void Component::UpdateRunning() {
    // `_isEnabled` is left out on purpose: disabling on an active object calls `OnDisable` but
    // leaves `isActive` true, so routines go on, while deactivating the object stops them too.
    const bool isActive = _isCreated && !_isShutDown && !_hasFailed && _object->IsActive();
    if (_isRunning != (isActive && _isEnabled)) {
        // Flipped before the hook, so that a `SetEnabled` inside it compares against the new
        // state.
        _isRunning = !_isRunning;
        _world->NoteHierarchyChange();
        Call(_isRunning ? &Component::OnEnable : &Component::OnDisable);
    }
    if (!isActive) StopAllCoroutines();
}

void Component::Shutdown() {
    if (std::exchange(_isShutDown, true)) return;
    // With `_isShutDown` already set, this can only switch off, so a running component gets
    // `OnDisable` before `OnDestroy`.
    UpdateRunning();
    if (_isCreated) Call(&Component::OnDestroy);
    // `OnDestroy` may itself have started routines.
    StopAllCoroutines();
}

} // namespace ovelin::engine
