/*
 * Makes level settings in layers: Puzzle builds on PaintBattle, and that on Battle, each
 * overwriting what differs. A change to Battle therefore reaches them all, Lesson included.
 */
#include "support/boards/levels.h"

namespace ovelin::test {

using namespace rules;

LevelVariant Battle(int players) {
    LevelVariant level;
    level.PlayerDatas.resize(players, {.PlayerType = PlayerType::Computer});
    // Needs at least one player, as front() of an empty vector is undefined; the target lists must
    // not be empty either.
    level.PlayerDatas.front() = {.CellType = CellType::Good, .PlayerType = PlayerType::Human};
    return level;
}

LevelVariant PaintBattle(const std::vector<std::vector<int>>& targets) {
    LevelVariant level = Battle(static_cast<int>(targets.size()));
    level.GameGoal = GameGoal::PaintSockets;
    for (std::size_t i = 0; i < targets.size(); ++i)
        level.PlayerDatas[i].SocketsToOccupy = targets[i];
    return level;
}

LevelVariant Puzzle(const std::vector<std::vector<int>>& targets) {
    constexpr CellType colours[] = {CellType::PuzzleBlue, CellType::PuzzleYellow,
                                    CellType::PuzzleGreen};
    LevelVariant level = PaintBattle(targets);
    level.GameMode = GameMode::Puzzle;
    for (std::size_t i = 0; i < targets.size(); ++i) {
        // The colours repeat after three players, so player 3 gets the colour of player 0 again.
        level.PlayerDatas[i].CellType = colours[i % std::size(colours)];
        level.PlayerDatas[i].PlayerType = PlayerType::Human;
    }
    return level;
}

LevelVariant Lesson() {
    LevelVariant level = Battle();
    level.GameMode = GameMode::Train;
    return level;
}

} // namespace ovelin::test
