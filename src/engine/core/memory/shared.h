#pragma once

#include <memory>

#include "engine/core/namespace.h"

namespace ovelin::engine {

/// The base of an object whose routines keep it alive. It must be owned by a `std::shared_ptr`
/// before a routine is made from it, so none starts in its constructor.
class Shared : public std::enable_shared_from_this<Shared> {
public:
    Shared() = default;
    Shared(const Shared&) = delete;
    Shared& operator=(const Shared&) = delete;
    virtual ~Shared() = default;
};

/// A new owner of `object`, of its own static type.
template <class T>
std::shared_ptr<T> Share(T& object) {
    return {object.shared_from_this(), &object};
}

} // namespace ovelin::engine
