/*
 * Defines the numbered kinds that levels are described with, and declares the lookups from them to
 * names. The numbers are written out, so an enumerator keeps its value when others are added or
 * moved around it.
 */
#pragma once

#include "engine/assets/json_codecs.h"

namespace ovelin::rules {

// Levels, saves and messages carry these values as numbers.

enum class CellType { Good = 0, Bad = 1, PuzzleBlue = 2, PuzzleYellow = 3, PuzzleGreen = 4 };
enum class GameMode { Battle = 0, Puzzle = 1, Train = 2 };
enum class GameGoal { ElliminateAllEnemies = 0, PaintSockets = 1, GetScore = 2 };
enum class PlayerType { Human = 0, Computer = 1 };
enum class AbilityType { SelectAbility = 0, Bomb = 1, SocketFreezing = 2 };
enum class TeleportGroup { Blue = 0, Red = 1, Yellow = 2 };
enum class PlayerGoalType {
    OccupyAllSockets = 0,
    OccupyPreassignedSockets = 1,
    CooperateToFillTargetSockets = 2,
};

// Rests on the order of the numbers: 0 and 1 give false, 2 to 4 give true. A new type numbered
// above 1 counts as a puzzle cell.
constexpr bool IsPuzzleCellType(CellType type) {
    return type > CellType::Bad;
}

// The parameters have no names because only their type matters, to choose the table.
EnumNames NamesOf(CellType);
EnumNames NamesOf(GameMode);
EnumNames NamesOf(GameGoal);
EnumNames NamesOf(PlayerType);
EnumNames NamesOf(AbilityType);
EnumNames NamesOf(TeleportGroup);

/// Throws `ArgumentOutOfRangeError` for a value that is no enumerator.
std::string_view NameOf(CellType type);
std::string_view NameOf(PlayerType type);
std::string_view NameOf(TeleportGroup group);

} // namespace ovelin::rules
