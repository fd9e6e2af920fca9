#pragma once

#include <cstdint>

#include "rules/game/game_setup.h"

namespace ovelin::test {

/// The position on which the search is measured: a 7x7 grid with a cell in each corner.
rules::GameSetup ReferenceBattle();

/// Plays every sequence of up to `depth` possible actions on clones, and counts the clones.
std::int64_t CountPositions(const rules::IGame& game, int depth);

} // namespace ovelin::test
