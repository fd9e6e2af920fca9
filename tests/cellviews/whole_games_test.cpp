/*
 * Plays random games on a crowded board and checks that the views still agree with the field after
 * moves, undos, restarts and a sudden end. Actions are picked from those that the current player
 * has, begun as routines and stepped frame by frame until done. Fixed seeds make the choices
 * repeatable. The first test runs for battles and puzzles at normal and long frame times; the
 * second disposes of the game at many different frames and expects nothing to be left running.
 */
#include <set>

#include "cellviews/animated_game.h"
#include "support/boards/board_text.h"

namespace ovelin::test {
namespace {

using namespace rules;
using testing::IsEmpty;

/// One of everything. The bomb on 7 sets off the one on 8, and the jelly has room to spread.
const AnimatedGame::Residents Crowd = {{11, "0"},  {18, "0"},  {13, "0"},  {5, "z0"}, {4, "1"},
                                       {24, "1"},  {10, "z1"}, {9, "1"},   {7, "b2"}, {8, "b5"},
                                       {2, "#"},   {14, "##"}, {21, "j3"}, {1, "j1"}, {15, "*3"},
                                       {19, "T0"}, {16, "T0"}};

LevelVariant WithAbilities(LevelVariant level) {
    for (PlayerData& player : level.PlayerDatas) {
        player.PlayerType = PlayerType::Human;
        player.InventorySlots = {
            {.AbilityType = AbilityType::Bomb, .ItemsCount = 2, .SwitchPlayerAfterUse = true},
            {.AbilityType = AbilityType::SocketFreezing, .ItemsCount = 2, .Lifetime = 1}};
    }
    return level;
}

/// The text of an action without its sockets: ">", "+", "~>", "~+", "0@" or "1@".
std::string KindOf(const GameAction& action) {
    // An ability's text is cut before the digits are erased, since its first digit is the slot:
    // "0@" and "1@" would both become "@".
    std::string text = ActionText(action);
    if (action.Is<UseAbilityFromInventoryAction>()) return text.substr(0, 2);
    std::erase_if(text, [](char letter) { return letter >= '0' && letter <= '9'; });
    return text;
}

/// Every kind of action that is possible is equally likely.
GameAction PickAction(const AnimatedGame& game, Random& random) {
    // Needs at least one possible action, as both picks below draw from a list that must not be
    // empty.
    Player& player = game.Field().CurrentPlayer();
    player.InvalidatePossibleActions(game.Field(), /*withoutDuplicates=*/false);
    std::map<std::string, std::vector<GameAction>> byKind;
    for (const GameAction& action : player.PossibleActions())
        byKind[KindOf(action)].push_back(action);

    // The kind is drawn first and then an action of that kind, so two uses of an ability weigh as
    // much as thirty plain moves. The map's sorted keys keep the draw repeatable for a given seed.
    const auto& actions = std::next(byKind.begin(), random.Next(std::ssize(byKind)))->second;
    return actions[random.Next(std::ssize(actions))];
}

struct Conditions {
    const char* Name;
    bool IsPuzzle;
    float FrameTime;
};

class WholeGames : public testing::TestWithParam<Conditions> {
protected:
    static LevelVariant Level() {
        return WithAbilities(GetParam().IsPuzzle ? Puzzle({{0, 6, 12, 20}, {3, 17, 23}})
                                                 : Battle());
    }

    static void Finish(AnimatedGame& game, const RoutineHandle& routine) {
        // The limit turns a routine that does not end into a failure instead of a hang.
        for (int frame = 0; frame < 3000 && !routine.IsDone(); ++frame) {
            // Steps by the frame time of the conditions, so a slow machine's 0.1 s does the work
            // of six normal frames at once.
            game->Step(GetParam().FrameTime);
        }
        ASSERT_TRUE(routine.IsDone());
    }

    static void ExpectInOrder(AnimatedGame& game) {
        game.StepSeconds(5);
        EXPECT_THAT(game.Mismatches(), IsEmpty()) << BoardText(game.Field());
    }
};

INSTANTIATE_TEST_SUITE_P(, WholeGames,
                         testing::Values(Conditions{"Battle", false, TestWorld::FrameTime},
                                         Conditions{"Puzzle", true, TestWorld::FrameTime},
                                         Conditions{"BattleOnASlowMachine", false, 0.1f},
                                         Conditions{"PuzzleOnASlowMachine", true, 0.05f}),
                         [](const auto& conditions) { return conditions.param.Name; });

TEST_P(WholeGames, EndWithOneViewOnEachResidentsSocketAndNoOther) {
    AnimatedGame game(Crowd, Level());
    const std::string opening = BoardText(game.Field());
    std::set<std::string> kinds;
    Random random(1);

    for (int round = 0; round < 10; ++round) {
        // Rounds grow from 2 moves to 38, and about one move in five is undone.
        SCOPED_TRACE(round);
        // Each move begins in the frame in which the one before it has ended.
        for (int move = 0; move < 4 * round + 2 && !game.Game().IsOver(); ++move) {
            const GameAction action = PickAction(game, random);
            kinds.insert(KindOf(action));
            Finish(game, game.Begin(action));
            if (random.Next(5) != 0) continue;
            Finish(game, game.Start(game.History().UndoActionAsync()));
            game.Game().Restart();
        }
        ExpectInOrder(game);

        Finish(game, game.Start(game.History().RestartAsync()));
        game.Game().Restart();
        EXPECT_EQ(BoardText(game.Field()), opening);
        ExpectInOrder(game);
    }
    // Guards the test itself: over the ten rounds, the six kinds must have been tried.
    EXPECT_THAT(kinds, testing::UnorderedElementsAre(">", "+", "~>", "~+", "0@", "1@"));
}

TEST(EndOfAMatch, MayComeInTheMiddleOfAnyMotion) {
    Random random(2);
    // Ends the match after 1, 14, 27 and so on up to 417 frames, or nearly 7 s.
    for (int frames = 1; frames < 420; frames += 13) {
        SCOPED_TRACE(frames);
        AnimatedGame game(Crowd, WithAbilities(Battle()));
        RoutineHandle move;
        for (int frame = 0; frame < frames; ++frame, game.Step()) {
            // A handle that holds no routine has to count as done here, or the first move would
            // not begin.
            if (move.IsDone()) move = game.Begin(PickAction(game, random));
        }
        // Comes without waiting for the current move, whose routines, views and sounds must then
        // go by themselves.
        game.Field().Dispose();
        game.Factory().Dispose();

        game.StepSeconds(5);
        EXPECT_THAT(game.AllViews(), IsEmpty());
        EXPECT_EQ(game.PlayingSounds("SoundBombLoop"), 0);
        EXPECT_EQ(game->GetScheduler().RunningCount(), 0);
    }
}

} // namespace
} // namespace ovelin::test
