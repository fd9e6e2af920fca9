/*
 * Declares the one call that registers the board's component types.
 */
#pragma once

#include "engine/core/namespace.h"

namespace ovelin::engine {
class ComponentRegistry;
}

namespace ovelin::board {

void RegisterBoardComponents(ComponentRegistry& registry);

} // namespace ovelin::board
