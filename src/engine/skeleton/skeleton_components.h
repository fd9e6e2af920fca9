/*
 * Declares the single call that registers the skeleton components.
 */
#pragma once

#include "engine/core/namespace.h"

namespace ovelin::engine {

class ComponentRegistry;

void RegisterSkeletonComponents(ComponentRegistry& registry);

} // namespace ovelin::engine
