/*
 * Lets callers register the render components without including their headers.
 */
#pragma once

#include "engine/core/namespace.h"

namespace ovelin::engine {

class ComponentRegistry;

void RegisterRenderComponents(ComponentRegistry& registry);

} // namespace ovelin::engine
