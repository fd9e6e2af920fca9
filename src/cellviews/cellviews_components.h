/*
 * Declares the one call that makes the module's components known to a registry.
 */
#pragma once

#include "engine/core/namespace.h"

namespace ovelin::engine {
class ComponentRegistry;
}

namespace ovelin::cellviews {

void RegisterCellViewsComponents(ComponentRegistry& registry);

} // namespace ovelin::cellviews
