#pragma once

#include <memory>
#include <type_traits>
#include <typeinfo>
#include <utility>

#include "engine/core/namespace.h"

namespace ovelin::foundation {

/// An object of any class together with its run-time class, or nothing: a message's payload.
class TypedObject {
public:
    TypedObject() = default;
    TypedObject(std::shared_ptr<const void> object, const std::type_info& type)
        : _object(std::move(object)), _type(&type) {}

    /// A pointer to an interface will do.
    template <class T>
    // NOLINTNEXTLINE(google-explicit-constructor): any object is one.
    TypedObject(const std::shared_ptr<T>& object) {
        const T* pointer = object.get();
        if (!pointer) return;
        _type = &typeid(*pointer);
        if constexpr (std::is_polymorphic_v<T>) {
            _object = std::shared_ptr<const void>(object, dynamic_cast<const void*>(pointer));
        } else {
            _object = object;
        }
    }

    explicit operator bool() const { return _object != nullptr; }
    const void* Address() const { return _object.get(); }
    /// `void` for nothing.
    const std::type_info& Type() const { return *_type; }

    /// Null unless its class is `T` or was registered with the interface `T`.
    template <class T>
    std::shared_ptr<T> As() const {
        const void* address = FindPart(typeid(T));
        if (!address) return nullptr;
        return {_object, static_cast<T*>(const_cast<void*>(address))};
    }

    /// Null for nothing; throws `InvalidCastError` for an object that is no `T`.
    template <class T>
    std::shared_ptr<T> To() const {
        std::shared_ptr<T> cast = As<T>();
        if (_object && !cast) FailCast(typeid(T));
        return cast;
    }

private:
    const void* FindPart(const std::type_info& type) const;
    [[noreturn]] void FailCast(const std::type_info& type) const;

    std::shared_ptr<const void> _object;
    const std::type_info* _type = &typeid(void);
};

} // namespace ovelin::foundation
