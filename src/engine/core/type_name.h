#pragma once

#include <string>
#include <typeinfo>

#include "engine/core/namespace.h"

namespace ovelin::engine {

/// The name of a class as it is written in its own namespace, such as "Camera".
std::string TypeName(const std::type_info& type);

template <class T>
std::string TypeName() {
    return TypeName(typeid(T));
}

} // namespace ovelin::engine
