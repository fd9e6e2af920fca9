#pragma once

#include <concepts>
#include <cstddef>
#include <memory>
#include <typeinfo>

#include "engine/core/memory/shared.h"

namespace ovelin::engine {

/// What a scene object and a component have in common: each is destroyed at a definite moment,
/// even if a routine keeps its memory for longer.
class Entity : public Shared {
public:
    ~Entity() override { MarkDestroyed(); }

    bool IsDestroyed() const { return !*_isAlive; }

protected:
    void MarkDestroyed() { *_isAlive = false; }

private:
    template <class>
    friend class Handle;

    std::shared_ptr<bool> _isAlive = std::make_shared<bool>(true);
};

namespace detail {
[[noreturn]] void FailEmptyHandle(const std::type_info& pointerType);
}

/// The way to keep a scene object, a component or an interface of a component beyond the current
/// step. It reads as empty once its target is destroyed, and using an empty one throws.
///
/// Plain pointers and references to them are good until the end of the frame, but not across a
/// wait.
template <class T>
class Handle {
public:
    Handle() = default;

    // NOLINTBEGIN(google-explicit-constructor): a handle stands in for a pointer.
    Handle(std::nullptr_t) {}
    Handle(T& target) : _target(&target), _isAlive(EntityOf(target)._isAlive) {}
    Handle(T* target) {
        if (target) *this = Handle(*target);
    }
    template <class U>
    requires std::convertible_to<U*, T*> Handle(const Handle<U>& other)
        : _target(other.Get()), _isAlive(_target ? other._isAlive : nullptr) {}
    // NOLINTEND(google-explicit-constructor)

    /// The target, or null when there is none or it has been destroyed.
    T* Get() const { return _target && *_isAlive ? _target : nullptr; }
    explicit operator bool() const { return Get() != nullptr; }

    T* operator->() const { return &**this; }
    T& operator*() const {
        if (!*this) detail::FailEmptyHandle(typeid(T*));
        return *_target;
    }

    bool operator==(const Handle& other) const { return Get() == other.Get(); }

    Handle(const Handle&) = default;
    Handle& operator=(const Handle&) = default;

private:
    template <class>
    friend class Handle;

    static const Entity& EntityOf(const T& target) { return dynamic_cast<const Entity&>(target); }

    T* _target = nullptr;
    std::shared_ptr<const bool> _isAlive;
};

} // namespace ovelin::engine
