/*
 * Plays tutorial chains on a running training level and checks when they are raised, how their
 * steps lock the board, and what stops them. Some tests hand scripts to a performer of their own,
 * which scans them for chains to raise at the start and after moves. Others play a single chain
 * directly. Steps made by Note write to a shared list, so the order of its entries shows which
 * steps were reached. Time passes only as the test steps the game, so a check between steps sees a
 * settled state.
 */
#include <gmock/gmock.h>

#include "campaign/progress/campaign_interface.h"
#include "engine/core/error.h"
#include "match/match_root.h"
#include "match/screens/abilities/inventory_block.h"
#include "play/lessons/played_lesson.h"
#include "rules/game/game.h"
#include "tutorial/chains/match_event_chain_performer.h"
#include "tutorial/chains/selectors.h"
#include "tutorial/scripts/level_scripts.h"
#include "tutorial/scripts/show_match_goal_event.h"
#include "tutorial/steps/get_feedback_action.h"
#include "tutorial/steps/plain_steps.h"

namespace ovelin::test {
namespace {

using namespace tutorial;
using foundation::AnchorPoint;
using testing::ElementsAre;
using testing::HasSubstr;

// Makes Add public, so that a test can fill a script from outside.
struct Script final : LevelScript {
    explicit Script(std::string levelPath) : LevelScript(std::move(levelPath)) {}
    using LevelScript::Add;
};

Routine Dawdle() {
    WAIT(Seconds(1));
}

/// The training level's board, with its one cell on socket 5 and no lesson but the test's own.
class Chains : public testing::Test {
protected:
    Chains() { game.Open(PlayedLesson::TrainingLevel, RunningGame::WithoutLesson); }

    // The entry is written when the factory is called, which is when the chain reaches the step
    // and not when it is built. The action itself has nothing to do and ends at once. The factory
    // holds the fixture's address, so it must not outlive the test.
    TrainActionFactory Note(const std::string& entry) {
        return [this, entry] {
            notes.push_back(entry);
            return std::make_shared<CustomAction>([] { return Routine(); });
        };
    }

    static std::shared_ptr<Script> NewScript(const char* level = PlayedLesson::TrainingLevel) {
        return std::make_shared<Script>(PlayedLesson::PathOf(level));
    }

    // Takes everything but the scripts from the match that is open, so a level has to be opened
    // first. Two scripts for the same level make the construction throw.
    std::shared_ptr<MatchEventChainPerformer> PerformerOf(
        const std::vector<std::shared_ptr<IMatchEvents>>& scripts) {
        return std::make_shared<MatchEventChainPerformer>(
            *game.Get<rules::GameEvents>(), *game.Get<campaign::LevelData>(),
            *game.Get<match::MatchRoot>(), scripts, campaign::MatchStartParameter(),
            *game.Get<ShowMatchGoalEvent>());
    }

    PlayedLesson game;
    std::vector<std::string> notes;
};

TEST_F(Chains, EachIsPlayedOnceAndInOrderThoughScansOverlap) {
    const auto script = NewScript();
    script->Add(game.NewChain()
                    .AddCustom(Note("asked"))
                    .ShowActionDialog(Sockets({5}), AnchorPoint::TopCenter, {}, &Words::Share)
                    .Wait(1));
    // This chain has no condition of its own. The move is made while the first chain is still
    // playing, and the expected notes show that this one is then no longer raised.
    script->Add(game.NewChain().AddCustom(Note("too late")));
    script->Add(
        game.NewChain().WithRaiseCondition([](Scope&) { return true; }).AddCustom(Note("always")));
    // The script for another level stands beside the real one and must not disturb it.
    const auto performer = PerformerOf({NewScript("1.1_Sleep_All/level0"), script});

    performer->Start();
    // The move falls into the first chain, so its scan overlaps the one from the start. Both could
    // raise the last chain, which must still be noted once.
    game.Answer("5+8");
    game.StepUntil([&] { return !performer->IsPerforming(); });
    EXPECT_THAT(notes, ElementsAre("asked", "always"));

    // The condition of the last chain holds after this move too, but a chain that has been played
    // is not raised again. Socket 2 shows that the move did take place.
    game.Answer("5+2");
    game.StepSeconds(2);
    EXPECT_EQ(game.At(2), "0");
    EXPECT_EQ(notes.size(), 2U);
    performer->Dispose();
}

TEST_F(Chains, APerformanceLastsUntilTheLastOfItsScansHasEnded) {
    // The first scan passes over the chain that the move raises, and the scan of the move plays it.
    const auto script = NewScript();
    // False until the first move has been made, so the scan from the start can't raise it.
    script->Add(
        game.NewChain()
            .WithRaiseCondition([this](Scope&) { return game.Game().Field().CurrentAction() > 1; })
            .Wait(1)
            .AddCustom(Note("after the move")));
    // Unlike a wait step, it leaves the board open.
    const TrainActionFactory dawdle = [] { return std::make_shared<CustomAction>(Dawdle); };
    script->Add(game.NewChain().AddCustom(dawdle).AddCustom(Note("from the start")));
    const auto performer = PerformerOf({script});

    performer->Start();
    game.Answer("5+8");
    // The first scan has now reached its last step, while the chain raised by the move is still in
    // its wait. The performer must therefore count as performing.
    game.StepUntil([&] { return notes.size() == 1; });
    EXPECT_THAT(notes, ElementsAre("from the start"));
    EXPECT_TRUE(performer->IsPerforming());

    game.StepUntil([&] { return notes.size() == 2; });
    // The last note is written as its step begins, so one more frame lets the chain end.
    game.Step();
    EXPECT_FALSE(performer->IsPerforming());
    performer->Dispose();
}

TEST_F(Chains, NoStepBeginsDuringAMoveOrAPause) {
    // The move is still under way when the chain is started, which must hold back even the first
    // step.
    game.Answer("5+8");
    const RoutineHandle chain =
        game.Play(game.NewChain().AddCustom(Note("moved")).Wait(1).AddCustom(Note("resumed")));
    game.Step(5);
    EXPECT_TRUE(notes.empty());

    game.StepUntil([&] { return !notes.empty(); });
    // The pause begins during the one-second wait and lasts two seconds.
    game.TapButton("Pause");
    game.StepSeconds(2);
    EXPECT_THAT(notes, ElementsAre("moved"));

    game.TapButton("Pause");
    // Two frames are far less than the wait, so the wait ran out during the pause and only the
    // step after it was held back.
    game.Step(2);
    EXPECT_THAT(notes, ElementsAre("moved", "resumed"));
    EXPECT_TRUE(chain.IsDone());
}

TEST_F(Chains, NoBubbleFollowsTheEndOfTheGame) {
    game.Play(game.NewChain().CompleteTrain().InitialGreating());
    // Stops at whichever comes first, the button for the next level or a bubble, so an unwanted
    // bubble fails the check below instead of being waited out.
    game.StepUntil([&] { return game.CanTap("NextLevel") || !game.Bubbles().empty(); });
    EXPECT_TRUE(game.Bubbles().empty());
}

TEST_F(Chains, MistakesAreReportedAndAFailedStepIsPassedOver) {
    using enum match::InGameMenuView::MemberType;
    // Three faulty steps in a row: two buttons where one is expected, a sound that is not found,
    // and a socket number that is refused. Each must be reported in this order, and the chain must
    // still reach its last step.
    const RoutineHandle chain =
        game.Play(game.NewChain()
                      .ShowGameMenuDialog(ModeButton | UndoMoveButton, AnchorPoint::TopLeft, {},
                                          &Words::Share)
                      .ShowCellDialog(FirstCell, AnchorPoint::TopLeft, {}, &Words::Share,
                                      {.SoundName = "Moo"})
                      .CreateAppearAction(99)
                      .AddCustom(Note("went on")));
    game.StepUntil([&] { return chain.IsDone(); });
    EXPECT_THAT(game.TakeErrors(),
                ElementsAre(HasSubstr("exactly one"), HasSubstr("Moo"), HasSubstr("99")));
    EXPECT_THAT(notes, ElementsAre("went on"));

    // A chain without steps can't be built.
    EXPECT_THROW(game.Get<MatchEventChainBuilder>()->Build(), InvalidOperationError);
    EXPECT_THROW(PerformerOf({NewScript(), NewScript()}), InvalidOperationError);
}

TEST_F(Chains, StepsLockAndOpenTheBoard) {
    const auto abilities = game.Get<match::InventoryBlock>();
    // IsSet on the inventory block means that the abilities are barred.
    game.Play(game.NewChain().ForbidPlay());
    EXPECT_TRUE(!game.CanTouch(5) && abilities->IsSet);

    // The board is shut at 0.9 seconds and open at 1.1. The abilities stay barred by the earlier
    // step, so a wait gives back the board but not them.
    game.Play(game.NewChain().Wait(1));
    game.StepSeconds(0.9f);
    EXPECT_FALSE(game.CanTouch(5));
    game.StepSeconds(0.2f);
    EXPECT_TRUE(game.CanTouch(5) && abilities->IsSet);

    const std::vector<foundation::TextSelector> texts = {&Words::Share, &Words::Common_Back};
    const RoutineHandle talk =
        game.Play(game.NewChain().ShowCellDialog(FirstCell, AnchorPoint::TopLeft, {}, texts));
    game.Follow(std::vector<Exchange>{{texts[0]}, {texts[1]}});
    game.StepUntil([&] { return talk.IsDone(); });
    // The dialog leaves the board shut after its last text, so a later step has to open it.
    EXPECT_FALSE(game.CanTouch(5));

    // The filter opens single sockets: 5 can be touched while 8 stays shut.
    const auto onlyFive = [](int socketId, const rules::GameField&) { return socketId == 5; };
    game.Play(game.NewChain().ShowActionDialog(FirstCell, AnchorPoint::TopLeft, {}, &Words::Share,
                                               {.AllowedSocketsFilter = onlyFive}));
    EXPECT_TRUE(game.CanTouch(5) && !game.CanTouch(8));

    game.Play(game.NewChain().AllowPlay());
    EXPECT_TRUE(game.CanTouch(8) && !abilities->IsSet);
}

TEST_F(Chains, ABubbleStaysWithItsCellWhenTheWindowChanges) {
    game.Play(game.NewChain().ShowActionDialog(FirstCell, AnchorPoint::TopLeft, {}, &Words::Share));
    const foundation::DialogBubble& bubble = game.Read(&Words::Share);
    game.Resize(PlayedLesson::Wide * 2);
    game.Step(3);
    // The socket's point on the screen is brought into the bubble's canvas, because the target
    // position is measured there. The bubble was read before the resize, so it has to be the same
    // one that moved.
    const Vec2 cell = ScreenToLocal(bubble.Canvas->Object(), game.ScreenPointOfSocket(5));
    EXPECT_LT(glm::distance(bubble.TargetCanvasPosition, cell), 1);
}

TEST_F(Chains, FeedbackIsAskedForUntilItIsGiven) {
    const RoutineHandle chain =
        game.Play(game.NewChain().AddCustom([&] { return game.Get<GetFeedbackAction>(); }));
    game.TapButton("TextBox");
    game.Type("More jelly");
    // Typing alone must not end the step or bring back the match controls.
    EXPECT_FALSE(chain.IsDone() || game.Find("Undo"));

    game.TapButton("Send");
    game.StepUntil([&] { return chain.IsDone() && game.CanTap("Mode"); }, 1);
    EXPECT_TRUE(game.Resolve<campaign::ICampaign>()->HasFeedback());
}

} // namespace
} // namespace ovelin::test
