#pragma once

#include "engine/core/namespace.h"

namespace ovelin::engine {
class ComponentRegistry;
}

namespace ovelin::match {

/// The views and widgets of the screens that are shown during a match and after it.
void RegisterMatchScreenComponents(ComponentRegistry& registry);

} // namespace ovelin::match
