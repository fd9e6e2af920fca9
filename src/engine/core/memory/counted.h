#pragma once

#include <concepts>
#include <cstddef>
#include <utility>

#include "engine/core/memory/pool.h"

namespace ovelin::engine {

/// `Shared` for objects that are made by the million: pooled, and owned through `Ref` by a plain
/// count. Only one thread at a time may own or use such an object.
class Counted : public Pooled {
public:
    Counted() = default;
    Counted(const Counted&) {}
    Counted& operator=(const Counted&) = delete;
    virtual ~Counted() = default;

private:
    template <class>
    friend class Ref;

    [[noreturn]] static void FailUnowned();
    void Delete() const;

    mutable int _owners = 0;
};

/// An owning pointer to a `Counted` object.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {} // NOLINT(google-explicit-constructor)

    /// Joins the owners of `object`. Throws unless `MakeRef` has finished making it.
    explicit Ref(T& object) : _object(&object) {
        if (Base()._owners == 0) Counted::FailUnowned();
        ++Base()._owners;
    }

    Ref(const Ref& other) : _object(other._object) {
        if (_object) ++Base()._owners;
    }
    Ref(Ref&& other) noexcept : _object(std::exchange(other._object, nullptr)) {}

    template <class U>
    requires std::convertible_to<U*, T*> Ref(Ref<U> other) // NOLINT(google-explicit-constructor)
        : _object(std::exchange(other._object, nullptr)) {}

    Ref& operator=(Ref other) noexcept {
        std::swap(_object, other._object);
        return *this;
    }

    ~Ref() {
        if (_object && --Base()._owners == 0) Base().Delete();
    }

    T* Get() const { return _object; }
    T& operator*() const { return *_object; }
    T* operator->() const { return _object; }
    explicit operator bool() const { return _object != nullptr; }
    bool operator==(const Ref&) const = default;

private:
    template <class>
    friend class Ref;
    template <class U, class... Args>
    friend Ref<U> MakeRef(Args&&... args);

    const Counted& Base() const { return *_object; }

    void Adopt(T* object) {
        _object = object;
        Base()._owners = 1;
    }

    T* _object = nullptr;
};

template <class T, class... Args>
Ref<T> MakeRef(Args&&... args) {
    Ref<T> owner;
    owner.Adopt(new T(std::forward<Args>(args)...));
    return owner;
}

} // namespace ovelin::engine
