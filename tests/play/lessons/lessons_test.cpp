/*
 * Plays the lessons of the levels and checks what they say, where their bubbles fit, and that the
 * player can move freely afterwards. A table lists each lesson as its level, the residents it
 * points at, and its exchanges of text and reply. One suite plays the opening lessons through at
 * several window sizes. Another interrupts each lesson at every bubble by a pause, a restart or a
 * way out. The remaining tests cover the order in which controls appear, the lesson on undoing,
 * and how the reason for a start changes what is said.
 */
#include <regex>

#include <gtest/gtest.h>

#include "match/screens/abilities/inventory_block.h"
#include "play/lessons/played_lesson.h"
#include "rules/game/game.h"
#include "support/scoped_variable.h"

namespace ovelin::test {
namespace {

// One row of the table, and the parameter of both suites. The exchanges are in the order in which
// the bubbles must come.
struct Lesson {
    const char* Name;
    const char* Level;
    /// What must stand where for its tips to point at the right thing, as patterns.
    std::vector<std::pair<int, const char*>> Residents;
    std::vector<Exchange> Exchanges;
    /// It says nothing before the player's first move.
    bool WaitsForAMove = false;
};

// GoogleTest finds this by its name and uses it for the test names too. Each Name must therefore
// be unique within a suite and made of letters, digits and underscores only.
void PrintTo(const Lesson& lesson, std::ostream* stream) {
    *stream << lesson.Name;
}

// This and the next are copied into the table below, so they have to be defined before it.
const Exchange EliminateAll{&Words::BasicTraining_ElliminateAllDescription};
const Exchange LetsStart{&Words::BasicTraining_LetsStart};

// A resident's pattern has to match the whole text of its socket: "T." takes a T and exactly one
// more character, while "j.*" takes anything that begins with j.
const Lesson OpeningLessons[] = {
    {"Goals",
     "1.1_Sleep_All/Level1",
     {},
     {{&Words::BasicTraining_BasicGoals},
      {&Words::BasicTraining_ModeButtonExplanation, "Mode"},
      EliminateAll,
      {&Words::BasicTraining_RemainingMovesExplanation},
      {&Words::BasicTraining_RemainingMovesExplanation1},
      LetsStart}},
    {"Hints",
     "1.1_Sleep_All/Level3",
     {},
     {{&Words::BasicTraining_HintExplanation1}, {&Words::BasicTraining_HintExplanation2}}},
    {"Paint",
     "1.2_Sleep_Paint/Level7",
     {},
     {{&Words::BasicTraining_PaintExplanation1},
      {&Words::BasicTraining_PaintExplanation2},
      {&Words::BasicTraining_PaintExplanation3},
      {&Words::BasicTraining_PaintExplanation4},
      {&Words::BasicTraining_PaintExplanation5}}},
    {"AwakeEnemies",
     "1.3_All/Level11",
     {},
     {{&Words::BasicTraining_EnemyAwake}, EliminateAll, LetsStart}},
    {"PaintRace",
     "1.4_Paint/Level18",
     {{1, "0"}, {4, "0"}},
     {{&Words::BasicTraining_PaintAwake1},
      {&Words::BasicTraining_PaintAwake2},
      {&Words::BasicTraining_PaintAwake3},
      LetsStart}},
    {"Score",
     "1.5_Classic/Level22",
     {{4, "0"}},
     {{&Words::BasicTraining_ScoreExplanation1},
      {&Words::BasicTraining_ScoreExplanation2},
      {&Words::BasicTraining_ScoreExplanation3},
      LetsStart}},
    {"Jelly",
     "1.5_Classic/Level25",
     {{0, "j.*"}},
     {{&Words::Jelly_Explanation1}, {&Words::Jelly_Explanation2}, {&Words::Jelly_Explanation3}}},
    {"Teleports",
     "2.1_Sleep_All/Level1",
     {{5, "T."}, {11, "T."}},
     {{&Words::Teleport_Explanation1}, {&Words::Teleport_Explanation2}, EliminateAll}},
    {"Bombs",
     "2.1_Sleep_All/Level4",
     {{7, "b."}, {11, "b."}},
     {{&Words::Bomb_Explanation1}, {&Words::Bomb_Explanation2}}},
    {"BombAbility",
     "3.1_Sleep_All/Level1",
     {},
     {{&Words::BasicTraining_InventoryExplanation},
      {&Words::BasicTraining_InventoryExplanation2},
      {&Words::BasicTraining_InventoryExplanation3},
      EliminateAll}},
    {"FreezingAbility",
     "3.3_All/Level6",
     {},
     {{&Words::BasicTraining_BlockExplanation1},
      {&Words::BasicTraining_BlockExplanation2},
      EliminateAll}},
};

class OpeningLesson : public testing::TestWithParam<Lesson> {};

TEST_P(OpeningLesson, SaysItsPieceOnTheScreenAndLeavesThePlayerFree) {
    // One game serves all the sizes, so each lesson must also begin anew when its level is opened
    // again.
    PlayedLesson game;
    for (const IVec2& size : PlayedLesson::Sizes) {
        SCOPED_TRACE(size.x);
        game.Resize(size);
        game.Open(GetParam().Level);
        for (const auto& [socketId, pattern] : GetParam().Residents)
            EXPECT_TRUE(std::regex_match(game.At(socketId), std::regex(pattern))) << socketId;

        for (const auto& [text, reply] : GetParam().Exchanges) {
            // The reply closes the bubble, so the room for it has to be checked before answering.
            game.Read(text);
            game.ExpectRoomFor(text);
            game.Answer(reply);
        }
        game.AwaitEndOfLesson();

        // A lesson that forgot to lift its bar on the abilities would be caught here.
        EXPECT_FALSE(game.Get<match::InventoryBlock>()->IsSet);
        game.Answer(game.AnyMove());
        // The action number is above 1 only once a move has gone through, which proves that the
        // board was open.
        game.StepUntil([&] { return game.Game().Field().CurrentAction() > 1; }, 5);
    }
}

INSTANTIATE_TEST_SUITE_P(Lessons, OpeningLesson, testing::ValuesIn(OpeningLessons),
                         testing::PrintToStringParamName());

TEST(Lessons, TheControlsComeOneByOneAndTheModeButtonMustBePressed) {
    PlayedLesson game;
    game.Open("1.1_Sleep_All/Level1");
    game.Read(&Words::BasicTraining_BasicGoals);
    // None of the controls may be there before the lesson has introduced it.
    for (const char* member : {"Mode", "RemainingMoves", "Hint", "Undo"})
        EXPECT_FALSE(game.Find(member)) << member;
    game.Answer("");

    // A handle can tell that its bubble is gone, where a reference would dangle.
    const Handle bubble(game.Read(&Words::BasicTraining_ModeButtonExplanation));
    game.Answer("");
    game.StepSeconds(2);
    EXPECT_TRUE(bubble) << "was tapped away";

    game.Answer("Mode");
    game.Read(EliminateAll.Text);
    // While the lesson runs, the button only closes its bubble.
    game.Answer("Mode");
    game.Read(&Words::BasicTraining_RemainingMovesExplanation);
    // A single bubble means that the earlier ones were closed and not just covered.
    EXPECT_EQ(game.Bubbles().size(), 1U);
    // The counter of moves appears together with its explanation, while the undo button is kept
    // for a later level.
    EXPECT_TRUE(game.Find("RemainingMoves"));
    EXPECT_FALSE(game.Find("Undo"));
}

// Adds two lessons that the opening suite can't play: the training level is over when its lesson
// ends, and the lesson on undoing says nothing until a move is made.
std::vector<Lesson> AllLessons() {
    std::vector lessons(std::begin(OpeningLessons), std::end(OpeningLessons));
    lessons.push_back({"Training", PlayedLesson::TrainingLevel, {}, Training});
    lessons.push_back({.Name = "Undo",
                       .Level = "1.1_Sleep_All/Level2",
                       .Residents = {},
                       .Exchanges = {{&Words::BasicTraining_UndoButtonExplanation}},
                       .WaitsForAMove = true});
    return lessons;
}

class InterruptedLesson : public testing::TestWithParam<Lesson> {
protected:
    /// Plays a match that has just begun until that bubble has been read.
    foundation::DialogBubble& PlayUntil(std::size_t exchange) {
        // For exchange 2 this answers bubbles 0 and 1 and then reads bubble 2, leaving it open for
        // the caller. For exchange 0 nothing is answered first. The index must be below the number
        // of exchanges.
        const Lesson& lesson = GetParam();
        if (lesson.WaitsForAMove) {
            // Such a lesson would never show its bubble without this move.
            game.StepSeconds(1);
            game.Answer(game.AnyMove());
        }
        game.Follow(std::span(lesson.Exchanges).first(exchange));
        return game.Read(lesson.Exchanges[exchange].Text);
    }

    /// Takes a way out of the pause menu, which must be the end of the lesson and of its bubble.
    void EndMatch(const char* wayOut, Handle<foundation::DialogBubble> bubble) {
        // A weak pointer, because a shared one would itself keep the stage alive and the wait
        // below could not succeed.
        const std::weak_ptr stage = game.Get<tutorial::LessonStage>();
        for (const char* button : {"Pause", wayOut}) game.TapButton(button);
        // Waits for the stage as well as the bubble, so the old match is really gone before the
        // caller goes on with the next.
        game.StepUntil([&] { return stage.expired() && !bubble; }, 5);
    }

    // The wipes and fades are drawn, which is most of what these tests cost.
    ScopedVariable renderThreads{"LP_NUM_THREADS", "0"};
    // Members are made in the order of their declaration, so the variable above is set before the
    // game starts to draw, and is put back only after the game has gone. The small window keeps
    // the drawing cheap.
    PlayedLesson game{{128, 72}};
};

TEST_P(InterruptedLesson, KeepsEachBubbleThroughAPauseButNotBeyondItsMatch) {
    const auto& exchanges = GetParam().Exchanges;
    // Each bubble in turn is the one that is interrupted, since each is a different point at which
    // something could be left behind.
    for (std::size_t reached = 0; reached < exchanges.size(); ++reached) {
        SCOPED_TRACE(reached);
        game.Open(GetParam().Level);
        const Handle bubble(PlayUntil(reached));
        game.TapButton("Pause");
        game.StepSeconds(0.3f);
        // The pause only hides the bubble. The object has to live on, or there would be nothing to
        // show again.
        EXPECT_FALSE(bubble->Cloud->IsShown());
        game.TapButton("Pause");
        // Ends the test on failure, because the next line reaches through the handle.
        ASSERT_TRUE(bubble);
        EXPECT_TRUE(bubble->Cloud->IsShown());

        // The restart begins the lesson from its first bubble, so the next line has to play up to
        // the same point again before it can leave by the other way.
        EndMatch("Repeat", bubble);
        EndMatch("ToLab", PlayUntil(reached));
        // Leaving the match loads another scene, and a bubble that slipped through would show only
        // after that.
        game.FinishLoading();
        EXPECT_TRUE(game.Bubbles().empty());
    }
}

TEST_P(InterruptedLesson, LeavesThePlayerFreeAfterARestartAndAPause) {
    const auto& exchanges = GetParam().Exchanges;
    const std::size_t last = exchanges.size() - 1;
    game.Open(GetParam().Level);
    // The match is restarted at the last bubble, when the lesson has changed as much of the match
    // as it will before its end.
    EndMatch("Repeat", PlayUntil(last));

    PlayUntil(last);
    // The first press opens the pause and the second closes it.
    for (const char* button : {"Pause", "Pause"}) game.TapButton(button);
    game.Answer(exchanges[last].Reply);
    game.AwaitEndOfLesson();
    // The training level ends with its lesson.
    if (game.Game().IsOver()) return;

    EXPECT_FALSE(game.Get<match::InventoryBlock>()->IsSet);
    // Taken just before the move and not assumed to be 1, because the lesson on undoing has
    // already seen a move by now.
    const int action = game.Game().Field().CurrentAction();
    game.Answer(game.AnyMove());
    game.StepUntil([&] { return game.Game().Field().CurrentAction() > action; }, 5);
}

INSTANTIATE_TEST_SUITE_P(Lessons, InterruptedLesson, testing::ValuesIn(AllLessons()),
                         testing::PrintToStringParamName());

TEST(Lessons, UndoIsExplainedOnceAfterTheFirstMove) {
    PlayedLesson game;
    for (const IVec2& size : PlayedLesson::Sizes) {
        game.Resize(size);
        game.Open("1.1_Sleep_All/Level2");
        game.AwaitEndOfLesson();
        // The button stays hidden until its lesson, which only the first move sets off.
        EXPECT_FALSE(game.Find("Undo"));

        game.Answer(game.AnyMove());
        game.Read(&Words::BasicTraining_UndoButtonExplanation);
        game.ExpectRoomFor(&Words::BasicTraining_UndoButtonExplanation);
        game.Answer("Undo");
        // Undoing the only move brings the match back to round 1, which shows that the button
        // worked while its bubble was open.
        game.StepUntil([&] { return game.Game().Field().CurrentRound() == 1; });
        game.AwaitEndOfLesson();
        game.StepSeconds(1);

        game.Answer(game.AnyMove());
        game.StepSeconds(2);
        // Round 2 shows that the second move was made. It is again a first move after the undo,
        // yet the explanation must not come twice.
        EXPECT_EQ(game.Game().Field().CurrentRound(), 2);
        EXPECT_TRUE(game.Bubbles().empty());
        EXPECT_FALSE(game.Find("Hint"));
    }
}

TEST(Lessons, WhatIsSaidDependsOnHowTheMatchStarts) {
    using enum campaign::MatchStartReason;
    using enum rules::GameGoal;
    // Level4 has no lesson in the table above, while Level3 has the one on hints. The cases
    // compare what the two say for the same kinds of start.
    constexpr const char* Plain = "1.1_Sleep_All/Level4";
    constexpr const char* Scripted = "1.1_Sleep_All/Level3";
    const foundation::TextSelector hints = &Words::BasicTraining_HintExplanation1;
    // A null text means that the match must begin in silence. For the plain level, a start that
    // the player wanted gives the description of the goal, but the same start with
    // RestartUnsuccessLevel added gives none. The scripted level still explains hints after
    // RestartSuccesLevel, and is silent on an automatic restart after a failure.
    const struct {
        const char* level;
        campaign::MatchStartParameter start;
        foundation::TextSelector said;
    } cases[] = {
        {Plain, {{}, UserWant}, EliminateAll.Text},
        {Plain, {PaintSockets, UserWant}, EliminateAll.Text},
        {Plain, {ElliminateAllEnemies, UserWant}, nullptr},
        {Plain, {{}, UserWant | RestartUnsuccessLevel}, nullptr},
        {"1.2_Sleep_Paint/Level8", {}, &Words::BasicTraining_PaintDescription},
        {"1.5_Classic/Level23", {}, &Words::BasicTraining_ScoreDescription},
        {Scripted, {ElliminateAllEnemies, UserWant}, hints},
        {Scripted, {{}, UserWant | RestartSuccesLevel}, hints},
        {Scripted, {{}, AutoRestart | RestartUnsuccessLevel}, nullptr},
    };
    PlayedLesson game;
    for (const auto& [level, start, said] : cases) {
        SCOPED_TRACE(level);
        game.Open(level, start);
        if (said) {
            game.Read(said);
            game.ExpectRoomFor(said);
        } else {
            // Silence can't be waited for, so a second is allowed in which an unwanted bubble
            // would show.
            game.StepSeconds(1);
            EXPECT_TRUE(game.Bubbles().empty());
        }
    }
}

} // namespace
} // namespace ovelin::test
