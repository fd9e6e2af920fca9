#pragma once

#include "engine/scene/component_registry.h"

namespace ovelin::foundation {

/// Lets scenes and templates name the components of this layer.
void RegisterFoundationComponents(ComponentRegistry& registry);

} // namespace ovelin::foundation
