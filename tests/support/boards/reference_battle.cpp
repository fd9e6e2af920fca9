/*
 * Provides a fixed starting position and a full count of the positions that follow from it.
 */
#include "support/boards/reference_battle.h"

#include "support/boards/board_shapes.h"
#include "support/boards/board_text.h"
#include "support/boards/levels.h"

namespace ovelin::test {

rules::GameSetup ReferenceBattle() {
    rules::GameSetup battle(Battle(), Grid(7, 7));
    // Populate splits at any white space, so the line breaks and indentation do not count.
    Populate(*battle.Field, R"(0 . . . . . 1
                               . . . . . . .
                               . . . . . . .
                               . . . . . . .
                               . . . . . . .
                               . . . . . . .
                               1 . . . . . 0)");
    return battle;
}

std::int64_t CountPositions(const rules::IGame& game, int depth) {
    if (depth == 0 || game.IsOver()) return 0;

    std::int64_t positions = 0;
    for (const rules::GameAction& action : game.Field().CurrentPlayer().PossibleActions()) {
        // The 1 is the position right after the action. With 3 actions that each allow 4 replies,
        // depth 2 gives 3 + 12 = 15.
        positions += 1 + CountPositions(*rules::PositionAfter(game, action), depth - 1);
    }
    return positions;
}

} // namespace ovelin::test
