/*
 * Tests how the text of a sketch becomes a board, and how Solve looks for the shortest win on it.
 * Each SketchedLevel has its own workbench, so no case sees the board of another. Solve writes the
 * moves and the limit into the level itself, while its returned Solution tells of problems and of
 * proof, so the tests read both.
 */
#include <gmock/gmock.h>

#include "levels/authoring/proof/solution.h"
#include "sketched_level.h"
#include "support/test_world.h"

namespace ovelin::levels {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// Ids are given in reading order, and a dot takes the next free number: the six sockets become 7,
// 0, 1, 2, 3 and 4, as 1 is taken. The neighbours are compared in order too, by ascending id.
TEST(Sketch, SocketsThatTouchAreNeighboursUnderTheGivenIds) {
    const SketchedLevel sketch(
        "board:\n"
        "    .   .\n"
        "  P       .\n"
        "    .   .\n"
        "ids:\n"
        "  7 . 1 . . .\n");
    std::map<int, std::vector<int>> neighbours;
    for (const board::SocketView* socket : sketch.Level.Sockets()) {
        for (const board::SocketView* near : socket->GetNearbySockets())
            neighbours[socket->SocketId].push_back(near->SocketId);
    }
    const decltype(neighbours) ring = {{7, {0, 1}}, {0, {2, 7}}, {1, {3, 7}},
                                       {2, {0, 4}}, {3, {1, 4}}, {4, {2, 3}}};
    EXPECT_EQ(neighbours, ring);
}

// Marks in a row normally stand four columns apart, so the two columns in "P ." are too close. A
// text that parsed without complaint would fail here too, as ErrorOf then gives "nothing was
// thrown".
TEST(Sketch, MistakesAreNamed) {
    const std::pair<const char*, const char*> cases[] = {
        {"goal: win", "Test.sketch:1: \"win\" is no goal"},
        {"board:\n P   Q", "Test.sketch:2: \"Q\" is no mark"},
        {"moves: 3-", "is no number"},
        {"ability: count=2", "\"bomb\" or \"freeze\""},
        {"info: Nothing", "there is no socket"},
        {"board:\n P   .\nids:\n 1", "1 ids for 2 sockets"},
        {"board:\n P   .\nids:\n 1 1", "two sockets have the id 1"},
        {"board:\n P .", "sockets 0 and 1 crowd each other"},
        {"board:\n P   pe", "socket 1 has two targets"},
    };
    for (const auto& mistake : cases)
        EXPECT_THAT(test::ErrorOf([&] { SketchedLevel{mistake.first}; }),
                    HasSubstr(mistake.second));
}

// The limit is the number of moves plus the spare one: two moves give 3. Using an ability is
// recorded but not counted, so "!5 0+1" gives 2. A move with > leaves its socket, while one with +
// keeps it, which is how "0>2 2+3" covers both painted sockets.
TEST(Solve, SetsTheLimitFromTheShortestWinAndRecordsIt) {
    const struct {
        const char* Text;
        const char* Moves;
        int Limit;
    } cases[] = {
        {"board:\n P   .   .   .   .   Z", "0>2 2>4", 3},
        {"goal: paint\nboard:\n P   .   p   p", "0>2 2+3", 3},
        {"goal: puzzle\nboard:\n B   .   b   .   .   .   Yy", "0>2", 2},
        {"ability: bomb lifetime=1\nboard:\n P   .   #   #   #   .   Z", "!5 0+1", 2},
    };
    for (const auto& [text, moves, limit] : cases) {
        const SketchedLevel sketch(text);
        match::MatchRoot& level = sketch.Level.Level();
        const Solution solution = Solve(level, {.Spare = 1});

        EXPECT_EQ(solution.Problem, "") << text;
        EXPECT_TRUE(solution.IsProvenShortest) << text;
        EXPECT_EQ(Describe(level.SerializedMoves), moves) << text;
        EXPECT_EQ(level.RoundsLimit(), limit) << text;
    }
}

TEST(Solve, AdmitsWhatItCouldNotFindOrProve) {
    {
        const SketchedLevel walled("board:\n P   .   X   X   .   Z");
        EXPECT_EQ(Solve(walled.Level.Level(), {}).Problem, "no win in 9 moves");
    }
    const SketchedLevel open("board:\n P   .   .   .   .   Z");
    // The default width proves the win on this same board in the test above; a width of 1 is too
    // narrow for a proof.
    EXPECT_FALSE(Solve(open.Level.Level(), {.Width = 1}).IsProvenShortest);
}

// The bomb in 9 matters, because the blocks in 7 and 8 keep the player from the Z in 10. The frost
// in 0 lies behind the player, away from its path to the Z in 6.
TEST(Solve, FindsThePartsThatChangeNothing) {
    const SketchedLevel sketch("board:\n ~5  P   .   .   .   .   Z   X   X   *2  Z");
    const Solution solution = Solve(sketch.Level.Level(), {});
    EXPECT_THAT(FindIdleParts(sketch.Level.Level(), solution, {}), ElementsAre("frost in 0"));
}

} // namespace
} // namespace ovelin::levels
