#pragma once

#include <memory>
#include <utility>

#include "engine/core/memory/counted.h"

namespace ovelin::engine {

/// An owner of a `Counted` object for those who deal in `std::shared_ptr`, such as the container.
/// Like any `Ref`, it must stay on the object's thread.
template <class T>
std::shared_ptr<T> ShareCounted(Ref<T> object) {
    T* const target = object.Get();
    return {std::make_shared<Ref<T>>(std::move(object)), target};
}

} // namespace ovelin::engine
