/*
 * Declares the call that registers the interface's components with a registry.
 */
#pragma once

#include "engine/core/namespace.h"

namespace ovelin::engine {

class ComponentRegistry;

void RegisterUiComponents(ComponentRegistry& registry);

} // namespace ovelin::engine
