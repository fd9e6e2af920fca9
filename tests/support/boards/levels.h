#pragma once

#include <vector>

#include "rules/level/level_variant.h"

namespace ovelin::test {

/// A battle to eliminate, without limits, of the human player 0 against computer players.
rules::LevelVariant Battle(int players = 2);
/// A battle in which each player has the given target sockets.
rules::LevelVariant PaintBattle(const std::vector<std::vector<int>>& targets);
/// A puzzle without limits, in which each player has the given target sockets.
rules::LevelVariant Puzzle(const std::vector<std::vector<int>>& targets);
/// Two players in a game that never ends by itself.
rules::LevelVariant Lesson();

} // namespace ovelin::test
