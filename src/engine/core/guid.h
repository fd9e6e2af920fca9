#pragma once

#include <string>

#include "engine/core/namespace.h"

namespace ovelin::engine {

/// A random identifier in the standard form, such as "3f2a9c1e-7b44-4d0a-9e35-c81d6f0b2a77".
std::string NewGuid();

} // namespace ovelin::engine
