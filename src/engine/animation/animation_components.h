/*
 * Declares the one call that registers the animation components.
 */
#pragma once

#include "engine/scene/component_registry.h"

namespace ovelin::engine {

void RegisterAnimationComponents(ComponentRegistry& registry);

} // namespace ovelin::engine
