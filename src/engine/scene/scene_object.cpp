/*
 * Keeps the scene tree: parents own their children through shared pointers, and a child points
 * back with a plain one. Moves go through Link and Unlink, which leave activity alone;
 * UpdateActivity then works out who is active and runs the hooks. An object is active only if it
 * and all above it are switched on and the topmost is a scene root. Destruction first shuts down
 * every component below, then takes the tree apart, while the world keeps the memory until the end
 * of the frame.
 */
#include "engine/scene/scene_object.h"

#include <algorithm>

#include <fmt/core.h>

#include "engine/core/error.h"
#include "engine/core/type_name.h"
#include "engine/scene/world.h"

namespace ovelin::engine {

SceneObject::SceneObject(World& world, std::string name) : Name(std::move(name)), _world(world) {}

std::string SceneObject::Path() const {
    return Parent() ? Parent()->Path() + "/" + Name : Name;
}

// Below an inactive ancestor this changes only the flag, since the resulting activity stays false
// and no hook is due.
void SceneObject::SetActive(bool isActive) {
    RequireAlive();
    _isActiveSelf = isActive;
    UpdateActivity();
}

void SceneObject::SetParent(SceneObject* parent, Keep keep) {
    RequireAlive();
    // An object without a parent is its own SceneRoot, so null is refused for it by the next test.
    SceneObject& newParent = parent ? *parent : SceneRoot();
    newParent.RequireAlive();
    if (&newParent == this || newParent.IsBelow(*this)) {
        throw InvalidOperationError(fmt::format("\"{}\" cannot be put below itself", Path()));
    }

    // The world placement must be read before Link, which puts the transform under the new parent.
    const Vec3 position = _transform.Position();
    const Quat rotation = _transform.Rotation();
    const Vec3 scale = _transform.WorldScale();
    Link(newParent);
    if (keep == Keep::WorldPlacement) {
        _transform.SetPosition(position);
        _transform.SetRotation(rotation);
        _transform.SetWorldScale(scale);
    }

    // Only this object's own components are told, not those of its children. The loop runs over a
    // copy of the list, so a hook may add components.
    for (Component* component : GetComponents<Component>()) {
        if (component->_isCreated && !component->_hasFailed)
            component->Call(&Component::OnParentChanged);
    }
    UpdateActivity();
}

// An object is not below itself, which is why SetParent tests that case separately.
bool SceneObject::IsBelow(const SceneObject& ancestor) const {
    return _parent && (_parent == &ancestor || _parent->IsBelow(ancestor));
}

int SceneObject::SiblingIndex() const {
    RequireAlive();
    const ObjectList& siblings = _parent->_children;
    const auto self = std::ranges::find(siblings, this, &std::shared_ptr<SceneObject>::get);
    return static_cast<int>(self - siblings.begin());
}

void SceneObject::SetSiblingIndex(int index) {
    RequireAlive();
    ObjectList& siblings = _parent->_children;
    auto self = Share(*this);
    std::erase(siblings, self);
    // The index counts without the object itself, so it is the final place: in A B C D, moving A
    // to 2 gives B C A D. Out of range values go to the nearer end, so 99 becomes 3 here.
    index = std::clamp(index, 0, static_cast<int>(siblings.size()));
    siblings.insert(siblings.begin() + index, std::move(self));
    _world.NoteHierarchyChange();
}

SceneObject* SceneObject::Find(std::string_view path) {
    if (path.empty()) return this;
    const std::size_t slash = path.find('/');
    const std::string_view step = path.substr(0, slash);
    const std::string_view rest = slash == std::string_view::npos ? "" : path.substr(slash + 1);

    // Empty steps are skipped, so "/Title" means the same as "Title" here and does not start at
    // the top.
    if (step.empty() || step == ".") return Find(rest);
    // This goes through _parent, not Parent(), so a top object reaches the scene root and
    // "../Board" finds another top object.
    if (step == "..") return _parent ? _parent->Find(rest) : nullptr;
    // The first child of that name decides; if the rest of the path fails below it, a second child
    // of the same name is not tried.
    const auto child = std::ranges::find(_children, step, &SceneObject::Name);
    return child == _children.end() ? nullptr : (*child)->Find(rest);
}

SceneObject* SceneObject::FindBelow(std::string_view name) {
    // The queue makes the search go level by level, so a grandchild is found before anything
    // deeper. It grows during the loop, hence the index instead of an iterator.
    std::vector<SceneObject*> queue{this};
    for (std::size_t next = 0; next < queue.size(); ++next) {
        for (const auto& child : queue[next]->_children) {
            if (child->Name == name) return child.get();
            queue.push_back(child.get());
        }
    }
    return nullptr;
}

void SceneObject::Visit(Inactive inactive, const std::function<void(SceneObject&)>& visit) {
    // The starting object is visited even if inactive; an inactive child is skipped with
    // everything below it.
    visit(*this);
    for (const auto& child : _children) {
        if (child->IsSearched(inactive)) child->Visit(inactive, visit);
    }
}

void SceneObject::Attach(const std::shared_ptr<Component>& component) {
    RequireAlive();
    // Set before the check because NeedComponent searches through Object(). The component is not
    // in the list yet, so it cannot count as its own part, and a failure has only this pointer to
    // undo.
    component->_object = *this;
    component->_world = &_world;
    const Component& added = *component;
    try {
        component->CheckParts();
    } catch (const DataError& error) {
        component->_object = nullptr;
        throw DataError(
            fmt::format("\"{}\": {} {}", Path(), TypeName(typeid(added)), error.what()));
    }
    std::string failure;
    Adopt(component, &failure);
    // Whoever adds it learns that it cannot serve, and nothing of it runs.
    if (component->_hasFailed) {
        component->DestroyNow();
        throw DataError(
            fmt::format("\"{}\": {} cannot be made: {}", Path(), TypeName(typeid(added)), failure));
    }
}

void SceneObject::Adopt(const std::shared_ptr<Component>& component, std::string* failure) {
    component->_object = *this;
    component->_world = &_world;
    // It is listed before its hooks run, so that they find it on the object.
    _components.push_back(component);
    _world.NoteHierarchyChange();
    component->CreateIfActive(failure);
    component->UpdateRunning();
}

void SceneObject::Destroy(float delay) {
    if (!IsDestroyed()) _world.DestroyLater(*this, delay);
}

void SceneObject::DestroyNow() {
    if (IsDestroyed() || std::exchange(_isBeingDestroyed, true)) return;

    // Every component is told while the tree is still whole. The hooks may add more of them.
    for (bool isQuiet = false; !isQuiet;) {
        // Passes repeat until one finds every component already shut down. If A's hook adds B, the
        // first pass shuts down A, the second B, and the third finds nothing new and ends the
        // loop.
        isQuiet = true;
        for (Component* component : GetComponentsInChildren<Component>(Inactive::Include)) {
            isQuiet = isQuiet && component->_isShutDown;
            component->Shutdown();
        }
    }
    // A hook may have destroyed an ancestor, whose Dismantle has then taken this object apart too.
    if (IsDestroyed()) return;
    Dismantle();
}

void SceneObject::Dismantle() {
    // Unlink drops the parent's reference, so the world must hold one first. Each child's Unlink
    // also removes it from _children, which ends the loop below.
    _world.KeepUntilEndOfFrame(*this);
    while (!_children.empty()) _children.back()->Dismantle();
    for (const auto& component : _components) {
        _world.KeepUntilEndOfFrame(*component);
        // A neighbour's `OnDestroy` may have started one since it was shut down.
        component->StopAllCoroutines();
        component->MarkDestroyed();
    }
    _components.clear();
    Unlink();
    _isActive = false;
    MarkDestroyed();
}

void SceneObject::FailMissingComponent(const std::type_info& type) const {
    throw InvalidOperationError(fmt::format("\"{}\" has no {}", Path(), TypeName(type)));
}

void SceneObject::RequireAlive() const {
    if (IsDestroyed()) throw InvalidOperationError(fmt::format("\"{}\" has been destroyed", Name));
}

SceneObject& SceneObject::SceneRoot() {
    return _parent ? _parent->SceneRoot() : *this;
}

void SceneObject::Link(SceneObject& parent) {
    // Held across Unlink, since the old parent's list may own the only other reference. The object
    // lands last among its new siblings, even under the same parent.
    auto self = Share(*this);
    Unlink();
    _parent = &parent;
    parent._children.push_back(std::move(self));
    _transform.Invalidate();
}

void SceneObject::Unlink() {
    _world.NoteHierarchyChange();
    if (_parent) std::erase(std::exchange(_parent, nullptr)->_children, Share(*this));
}

void SceneObject::UpdateActivity() {
    // The whole subtree gets its new state before any hook runs, so hooks do not see it half
    // switched.
    std::vector<Component*> affected;
    PropagateActivity(affected);
    // All are created before any is enabled, so `OnEnable` finds its neighbours ready.
    for (Component* component : affected) component->CreateIfActive();
    for (Component* component : affected) component->UpdateRunning();
}

void SceneObject::PropagateActivity(std::vector<Component*>& affected) {
    const bool isActive = _isActiveSelf && (_parent ? _parent->_isActive : _isSceneRoot);
    // Children depend on this object only through _isActive, so if that stays the same nothing
    // below needs a look.
    if (std::exchange(_isActive, isActive) == isActive) return;
    _world.NoteHierarchyChange();
    for (const auto& component : _components) affected.push_back(component.get());
    for (const auto& child : _children) child->PropagateActivity(affected);
}

} // namespace ovelin::engine
