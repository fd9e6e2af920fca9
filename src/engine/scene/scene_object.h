#pragma once

#include <concepts>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "engine/assets/math_codecs.h"
#include "engine/scene/component.h"
#include "engine/scene/transform.h"

namespace ovelin::engine {

/// What stays the same when an object gets a new parent.
enum class Keep { LocalPlacement, WorldPlacement };

/// Whether a search looks at inactive objects too.
enum class Inactive { Skip, Include };

/// A named node of a scene, with a place, children and components. `Scenes` makes them.
/// The `T` of a component query may be a base class or an interface.
class SceneObject final : public Entity {
public:
    using ObjectList = std::vector<std::shared_ptr<SceneObject>>;

    /// Makes an object that belongs to no scene yet. Use `Scenes::CreateObject`.
    SceneObject(World& world, std::string name);

    std::string Name;
    std::string Tag;
    /// The render layer, from 0 to 31.
    int Layer = 0;

    World& GetWorld() const { return _world; }
    Transform& GetTransform() { return _transform; }
    const Transform& GetTransform() const { return _transform; }
    /// The names from the top of the scene down to here, joined by '/'.
    std::string Path() const;

    /// Whether it and all its ancestors are active.
    bool IsActive() const { return _isActive; }
    bool IsActiveSelf() const { return _isActiveSelf; }
    void SetActive(bool isActive);

    /// Null at the top of a scene.
    SceneObject* Parent() const { return _parent && !_parent->_isSceneRoot ? _parent : nullptr; }
    /// Copy the list before doing anything in a loop that adds, moves or removes children.
    const ObjectList& Children() const { return _children; }
    /// Makes it the last child of `parent`, or with null the last top object of its own scene.
    void SetParent(SceneObject* parent, Keep keep);
    bool IsBelow(const SceneObject& ancestor) const;
    int SiblingIndex() const;
    void SetSiblingIndex(int index);

    /// The object at a path of child names and "..", such as "Panel/Title"; null if there is none.
    SceneObject* Find(std::string_view path);
    /// The nearest object of that name anywhere below this one.
    SceneObject* FindBelow(std::string_view name);
    /// Calls `visit` for this object and all below it, parents first. It must not change the tree.
    void Visit(Inactive inactive, const std::function<void(SceneObject&)>& visit);

    /// On an active object, the component's `OnCreate` and `OnEnable` run within this call.
    /// Throws `DataError`, and leaves the object as it was, when the object lacks a part that the
    /// component needs or when its `OnCreate` fails.
    template <std::derived_from<Component> T, class... Args>
    T& AddComponent(Args&&... args) {
        const auto component = std::make_shared<T>(std::forward<Args>(args)...);
        Attach(component);
        return *component;
    }
    /// As `AddComponent`.
    void Attach(const std::shared_ptr<Component>& component);
    const std::vector<std::shared_ptr<Component>>& Components() const { return _components; }

    template <class T>
    T* GetComponent() const {
        for (const auto& component : _components) {
            if (auto* found = dynamic_cast<T*>(component.get())) return found;
        }
        return nullptr;
    }

    /// Throws `InvalidOperationError` when there is none.
    template <class T>
    T& RequireComponent() const {
        T* found = GetComponent<T>();
        if (!found) FailMissingComponent(typeid(T));
        return *found;
    }

    template <class T>
    T& GetOrAddComponent() {
        T* found = GetComponent<T>();
        return found ? *found : AddComponent<T>();
    }

    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> found;
        Collect(found);
        return found;
    }

    /// On this object or else the nearest ancestor.
    template <class T>
    T* GetComponentInParent() const {
        T* found = GetComponent<T>();
        return found || !_parent ? found : _parent->GetComponentInParent<T>();
    }

    /// Throws `InvalidOperationError` when there is none.
    template <class T>
    T& RequireComponentInParent() const {
        T* found = GetComponentInParent<T>();
        if (!found) FailMissingComponent(typeid(T));
        return *found;
    }

    /// On this object, active or not, or else the first below it, depth first.
    template <class T>
    T* GetComponentInChildren(Inactive inactive = Inactive::Skip) const {
        if (T* found = GetComponent<T>()) return found;
        for (const auto& child : _children) {
            if (!child->IsSearched(inactive)) continue;
            if (T* found = child->GetComponentInChildren<T>(inactive)) return found;
        }
        return nullptr;
    }

    /// Throws `InvalidOperationError` when there is none.
    template <class T>
    T& RequireComponentInChildren(Inactive inactive = Inactive::Skip) const {
        T* found = GetComponentInChildren<T>(inactive);
        if (!found) FailMissingComponent(typeid(T));
        return *found;
    }

    template <class T>
    std::vector<T*> GetComponentsInChildren(Inactive inactive = Inactive::Skip) {
        std::vector<T*> found;
        Visit(inactive, [&found](SceneObject& object) { object.Collect(found); });
        return found;
    }

    /// Destroys it with all below it at the end of the frame in which `delay` seconds have passed.
    void Destroy(float delay = 0);
    /// Destroys it now. Its memory lasts until the end of the frame.
    void DestroyNow();

private:
    friend class Component;
    friend class SceneLoading;
    friend class Scenes;

    template <class T>
    void Collect(std::vector<T*>& found) const {
        for (const auto& component : _components) {
            if (auto* match = dynamic_cast<T*>(component.get())) found.push_back(match);
        }
    }

    bool IsSearched(Inactive inactive) const {
        return _isActiveSelf || inactive == Inactive::Include;
    }
    /// Attaches without asking what the component needs, for a file that checks it once whole.
    /// With `failure`, what a failing `OnCreate` throws is described there instead of logged.
    void Adopt(const std::shared_ptr<Component>& component, std::string* failure = nullptr);
    [[noreturn]] void FailMissingComponent(const std::type_info& type) const;
    void RequireAlive() const;
    SceneObject& SceneRoot();
    void Link(SceneObject& parent);
    void Unlink();
    void UpdateActivity();
    void PropagateActivity(std::vector<Component*>& affected);
    void Dismantle();

    World& _world;
    Transform _transform{*this};
    SceneObject* _parent = nullptr;
    ObjectList _children;
    std::vector<std::shared_ptr<Component>> _components;
    bool _isActiveSelf = true;
    bool _isActive = false;
    bool _isSceneRoot = false;
    bool _isBeingDestroyed = false;
};

namespace detail {
SceneObject& ReadObjectPath(const JsonView& json, const JsonContext& context);
void WriteObjectPath(JsonWriter& writer, const SceneObject* target, const JsonContext& context);
[[noreturn]] void FailMissingComponent(const JsonView& json, const std::type_info& type);
} // namespace detail

/// A field that holds a scene object, or a component of one, is a path from the field's own
/// object: "." for itself, "Panel/Title", "../Sibling", or "/Board" from the top of the file.
/// A first name that is no child is looked for further down.
template <class T>
struct JsonCodec<Handle<T>> {
    static void Read(const JsonView& json, Handle<T>& handle, const JsonContext& context) {
        if (json.IsNull()) {
            handle = nullptr;
        } else if constexpr (std::same_as<T, SceneObject>) {
            handle = detail::ReadObjectPath(json, context);
        } else {
            handle = detail::ReadObjectPath(json, context).GetComponent<T>();
            if (!handle) detail::FailMissingComponent(json, typeid(T));
        }
    }

    static void Write(JsonWriter& writer, const Handle<T>& handle, const JsonContext& context) {
        if constexpr (std::same_as<T, SceneObject>) {
            detail::WriteObjectPath(writer, handle.Get(), context);
        } else {
            const auto* component = dynamic_cast<const Component*>(handle.Get());
            detail::WriteObjectPath(writer, component ? &component->Object() : nullptr, context);
        }
    }
};

template <class T>
T& Component::NeedComponent() const {
    T* found = Object().GetComponent<T>();
    if (!found) FailMissingPart(typeid(T));
    return *found;
}

} // namespace ovelin::engine
