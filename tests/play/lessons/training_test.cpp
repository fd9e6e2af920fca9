/*
 * Plays the training level bubble by bubble and checks that the lesson holds up when the player
 * obeys, strays, pauses, restarts or leaves. The script is `Training`: tests replay a stretch of
 * it with `Follow`, then take over by hand at the bubble they are about. One `PlayedLesson` serves
 * a whole test and opens the level again for each round, so nothing read from an earlier match may
 * be relied on after that.
 */
#include <gmock/gmock.h>

#include "campaign/progress/level_data.h"
#include "play/lessons/played_lesson.h"
#include "rules/game/game.h"

namespace ovelin::test {
namespace {

// Places in `Training`.
constexpr std::size_t Divide = 3;
// Counted from 0: `Training[5]` is the bubble that is answered with "5>1".
constexpr std::size_t Jump = 5;
constexpr std::size_t EnemyIntro = 7;
constexpr std::size_t Attack = 9;
constexpr std::size_t JumpAttack = 10;

std::span<const Exchange> Between(std::size_t first, std::size_t end) {
    // The end is exclusive: `Between(3, 5)` gives entries 3 and 4, and equal bounds give an empty
    // span. `end` must not be below `first`, since the unsigned difference would wrap.
    return std::span(Training).subspan(first, end - first);
}

class TrainingLevel : public testing::Test {
protected:
    /// Starts the level anew, and plays it until that bubble has been read.
    void PlayUntil(std::size_t exchange) {
        game.Open(PlayedLesson::TrainingLevel);
        game.Follow(Between(0, exchange));
        // The bubble is left unanswered, so that the caller chooses the reply.
        game.Read(Training[exchange].Text);
    }

    void ExpectRefused(const std::string& move) {
        const std::string board = game.Game().Field().GetState();
        game.Answer(move);
        // `Answer` returns at once, so comparing right away could pass even for a move that was
        // accepted.
        game.StepSeconds(1.2f);
        EXPECT_EQ(game.Game().Field().GetState(), board) << move;
    }

    void ExpectVictory() {
        // The button marks the end of the victory sequence; the record and the bubbles are looked
        // at after it.
        game.StepUntil([&] { return game.CanTap("NextLevel"); }, 10);
        EXPECT_TRUE(game.Get<campaign::LevelData>()->IsCompleted());
        EXPECT_TRUE(game.Bubbles().empty());
    }

    PlayedLesson game;
};

TEST_F(TrainingLevel, IsWonUnderBubblesThatLeaveItsMovesInSight) {
    // Keys are places in `Training`, values the sockets its bubble must not cover. A bubble
    // without an entry merely has to stay on the screen.
    const std::map<std::size_t, std::vector<int>> toKeepClear = {{Divide, {5, 8}},
                                                                 {Jump, {5, 1}},
                                                                 {Attack, {2, 5, 8, 13}},
                                                                 {JumpAttack, {2, 6, 10, 11, 12}}};
    for (const IVec2& size : PlayedLesson::Sizes) {
        SCOPED_TRACE(size.x);
        game.Resize(size);
        game.Open(PlayedLesson::TrainingLevel);
        for (std::size_t i = 0; i < Training.size(); ++i) {
            game.Read(Training[i].Text);
            game.ExpectRoomFor(Training[i].Text,
                               toKeepClear.contains(i) ? toKeepClear.at(i) : std::vector<int>());
            game.Answer(Training[i].Reply);
        }
        // Sockets 8 and 13 held cells of player 1 when the enemy was introduced, while 5 and 6 are
        // the targets of the last two moves. All of them must belong to player 0 in the end.
        for (const int socketId : {5, 6, 8, 10, 11, 12, 13}) EXPECT_EQ(game.At(socketId), "0");
        ExpectVictory();
    }
}

TEST_F(TrainingLevel, RefusesEveryMoveButTheOneAskedFor) {
    PlayUntil(Divide);
    // The right answer to a later bubble is still wrong here, so the lesson has to check the move
    // against the current step.
    ExpectRefused("5>1");
    game.Answer("5+8");
    game.Read(&Words::Praise_Nice);
    // The praise asks for nothing, yet the board must not accept a move while it is up.
    ExpectRefused("5+2");

    game.Read(Training[Jump].Text);
    ExpectRefused("5+2");
    game.Answer("5>1");
    game.Follow(Between(Jump + 1, EnemyIntro));

    game.Read(Training[EnemyIntro].Text);
    // Socket 1 is empty although the cell has just jumped there: the board has been replaced for
    // the second half of the lesson.
    EXPECT_THAT((std::vector{game.At(13), game.At(8), game.At(1)}),
                testing::ElementsAre("1", "1", "."));
    game.Answer("");
    game.Follow(Between(EnemyIntro + 1, Attack));

    game.Read(Training[Attack].Text);
    // This cell read "1" at the introduction, so it has fallen asleep between the two bubbles.
    EXPECT_EQ(game.At(13), "z1");
    ExpectRefused("2+0");
    ExpectRefused("2>6");
    game.Answer("2+5");

    game.Read(Training[JumpAttack].Text);
    ExpectRefused("2+0");
    ExpectRefused("8+1");
    // Nothing else reaches that socket, so the last move is always the jump that the text promises.
    std::vector<std::string> intoSix = game.PossibleMoves();
    std::erase_if(intoSix, [](const std::string& move) { return !move.ends_with('6'); });
    EXPECT_THAT(intoSix, testing::ElementsAre("2>6"));
}

TEST_F(TrainingLevel, GoesOnWhereverTheCellDivides) {
    PlayUntil(Divide);
    const auto nearIds = game.Game().Field().Sockets().GetNearSocketIds(5);
    // The ids are copied because `PlayUntil` replaces the match, and its field with it, inside the
    // loop.
    for (const int target : std::vector(nearIds.begin(), nearIds.end())) {
        SCOPED_TRACE(target);
        PlayUntil(Divide);
        game.Answer("5+" + std::to_string(target));
        game.Follow(Between(Divide + 1, Jump));
        game.Read(Training[Jump].Text);
        game.Answer("5>1");

        // It is the new cell that speaks now.
        game.Read(&Words::Praise_Nice2);
        // The measurement applies to the bubble read last, so it has to come before the next
        // `Read`.
        game.ExpectRoomFor(&Words::Praise_Nice2);
        // From here on the board is the same whatever the moves were.
        game.Read(Training[EnemyIntro].Text);
        EXPECT_TRUE(game.Game().Field().GetPlayerBasicCells(0).empty());
    }
}

TEST_F(TrainingLevel, GoesOnWhereverEitherCellJumps) {
    PlayUntil(Jump);
    std::vector<std::string> jumps = game.PossibleMoves();
    std::erase_if(jumps,
                  [](const std::string& move) { return move.find('>') == std::string::npos; });
    // Guards the loop below, which would pass without testing anything if the list were empty.
    ASSERT_GT(jumps.size(), 2U);
    for (const std::string& jump : jumps) {
        SCOPED_TRACE(jump);
        PlayUntil(Jump);
        game.Answer(jump);
        game.Read(&Words::Praise_Nice2);
        game.Read(Training[EnemyIntro].Text);
        EXPECT_TRUE(game.Game().Field().GetPlayerBasicCells(0).empty());
    }
}

TEST_F(TrainingLevel, ForgetsACellThatWasSelectedBeforeItLeft) {
    PlayUntil(Jump);
    game.Answer("5>1");
    // Waits until the jump has landed and the board takes touches again; an earlier tap on socket
    // 8 would select nothing.
    game.StepUntil([&] { return game.At(1) == "0" && game.CanTouch(8); });
    game.TapSocket(8);
    ASSERT_TRUE(!game.Get<board::IHighlightedActions>()->All().empty());

    // The player's cells are replaced along the way, so a selection that survived would highlight
    // actions of a cell that is gone.
    game.Follow(Between(Jump + 1, Attack));
    EXPECT_TRUE(game.Get<board::IHighlightedActions>()->All().empty());
}

TEST_F(TrainingLevel, WaitsOutAPauseAtEveryBubble) {
    game.Open(PlayedLesson::TrainingLevel);
    for (const auto& [text, reply] : Training) {
        const Handle bubble(game.Read(text));
        game.TapButton("Pause");
        game.StepSeconds(0.3f);
        EXPECT_FALSE(bubble->Cloud->IsShown());
        // The same button ends the pause, which has to happen before the reply can reach the game.
        game.TapButton("Pause");
        // A hint would have no answer here.
        EXPECT_FALSE(game.Find("Hint"));
        game.Answer(reply);
    }
    ExpectVictory();
}

TEST_F(TrainingLevel, BeginsAfreshWhenRestartedAtAnyStep) {
    game.Open(PlayedLesson::TrainingLevel);
    const std::string start = game.Game().Field().GetState();
    for (std::size_t reached = 0; reached < Training.size(); ++reached) {
        SCOPED_TRACE(reached);
        game.Follow(Between(0, reached));
        // By turns under a bubble, and in whatever follows the one before it.
        if (reached % 2 == 1) game.Read(Training[reached].Text);
        else if (reached == 0) continue;

        // Holding the old scope lets the test ask whether it is disposed after the game has moved
        // on to the new match.
        const auto oldMatch = game.Get<Scope>();
        game.TapButton("Pause");
        game.TapButton("Repeat");
        game.StepUntil([&] { return oldMatch->IsDisposed(); });
        game.Step(2);
        EXPECT_TRUE(game.Bubbles().empty());
        EXPECT_EQ(game.Game().Field().GetState(), start);
    }
    game.Follow(Training);
    ExpectVictory();
}

TEST_F(TrainingLevel, LeavesNothingBehindWhenLeftAtAnyStep) {
    for (std::size_t reached = 0; reached < Training.size(); ++reached) {
        SCOPED_TRACE(reached);
        game.Open(PlayedLesson::TrainingLevel);
        game.Follow(Between(0, reached));
        // The parity is the reverse of the restart test's, so between them the two tests interrupt
        // both under a bubble and after an answer at different steps.
        if (reached % 2 == 0) game.Read(Training[reached].Text);

        // A weak pointer, so that the test itself does not keep the stage alive; it expires once
        // nothing else holds on to it.
        const std::weak_ptr stage = game.Get<tutorial::LessonStage>();
        game.TapButton("Pause");
        game.TapButton("ToLab");
        game.FinishLoading();
        EXPECT_TRUE(game.Bubbles().empty());
        EXPECT_TRUE(stage.expired());
    }
}

} // namespace
} // namespace ovelin::test
