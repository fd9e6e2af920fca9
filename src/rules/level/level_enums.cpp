/*
 * Holds the tables that pair enumerators with their names, and looks names up in them. A `NameOf`
 * call goes to `FindName`, which picks the table by the enum's type and searches it in order. An
 * enumerator added without a table entry makes its lookup throw.
 */
#include "rules/level/level_enums.h"

#include "engine/core/error.h"

namespace ovelin::rules {

namespace {

// The value passed to `NamesOf` only selects the overload; its number is compared in the loop.
// `TeleportGroup` 1 gives "Red", while 3 matches no entry and throws with "teleportGroup".
template <class Enum>
std::string_view FindName(Enum value, std::string_view parameter) {
    for (const EnumName& entry : NamesOf(value)) {
        if (entry.Value == static_cast<int>(value)) return entry.Name;
    }
    // A cast can give an enum a number outside its list, so this line can be reached.
    throw ArgumentOutOfRangeError(parameter);
}

} // namespace

EnumNames NamesOf(CellType) {
    return {{CellType::Good, "Good"},
            {CellType::Bad, "Bad"},
            {CellType::PuzzleBlue, "PuzzleBlue"},
            {CellType::PuzzleYellow, "PuzzleYellow"},
            {CellType::PuzzleGreen, "PuzzleGreen"}};
}

EnumNames NamesOf(GameMode) {
    return {{GameMode::Battle, "Battle"}, {GameMode::Puzzle, "Puzzle"}, {GameMode::Train, "Train"}};
}

EnumNames NamesOf(GameGoal) {
    return {{GameGoal::ElliminateAllEnemies, "ElliminateAllEnemies"},
            {GameGoal::PaintSockets, "PaintSockets"},
            {GameGoal::GetScore, "GetScore"}};
}

EnumNames NamesOf(PlayerType) {
    return {{PlayerType::Human, "Human"}, {PlayerType::Computer, "Computer"}};
}

EnumNames NamesOf(AbilityType) {
    return {{AbilityType::SelectAbility, "SelectAbility"},
            {AbilityType::Bomb, "Bomb"},
            {AbilityType::SocketFreezing, "SocketFreezing"}};
}

EnumNames NamesOf(TeleportGroup) {
    return {{TeleportGroup::Blue, "Blue"},
            {TeleportGroup::Red, "Red"},
            {TeleportGroup::Yellow, "Yellow"}};
}

std::string_view NameOf(CellType type) {
    return FindName(type, "cellType");
}

std::string_view NameOf(PlayerType type) {
    return FindName(type, "playerType");
}

std::string_view NameOf(TeleportGroup group) {
    return FindName(group, "teleportGroup");
}

} // namespace ovelin::rules
