/*
 * Declares the one call that registers the match's component types.
 */
#pragma once

#include "engine/core/namespace.h"

namespace ovelin::engine {
class ComponentRegistry;
}

namespace ovelin::match {

void RegisterMatchComponents(ComponentRegistry& registry);

} // namespace ovelin::match
