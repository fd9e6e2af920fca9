#pragma once

#include <vector>

#include "rules/field/sockets.h"

namespace ovelin::engine {
class Scenes;
}

namespace ovelin::board {

/// The loaded socket views as the rules take them: in their order, and without the holes.
std::vector<rules::SocketLayout> ReadSocketLayouts(const Scenes& scenes);

} // namespace ovelin::board
