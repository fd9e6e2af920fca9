/*
 * Checks the animations, sounds and motion of living cells by stepping a real game and noting what
 * each rig plays. Most tests run twice, for battle and for puzzle cells, and choose their expected
 * names by IsPuzzle where the two differ. Watch turns the frames into a short list of names, and
 * it advances the game by up to four seconds, so whatever follows it sees the later state. Some
 * tests play moves through the rules, others call the view directly to reach a single animation.
 */
#include <fmt/core.h>

#include "cellviews/animated_game.h"
#include "cellviews/living/ovelin_view.h"
#include "cellviews/living/puzzle_cell_view.h"
#include "engine/audio/audio_device.h"
#include "rules/residents/basic_cell.h"

namespace ovelin::test {
namespace {

using namespace cellviews;
using testing::AllOf;
using testing::ElementsAre;
using testing::Ge;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Le;
using testing::StartsWith;

RigRenderer& SkeletonOf(const Component& view) {
    return view.Object().RequireComponent<RigRenderer>();
}

/// What a view plays in the next four seconds, but for any idling at their beginning.
std::vector<std::string> Watch(AnimatedGame& game, const Handle<LivingCellView>& view) {
    // Idle variants are folded into "idle", repeats are merged, and idling before the first other
    // animation is dropped. Frames of "idle 1", "no moves", "no moves", "idle 2" become "no
    // moves", "idle"; a cell that only idles gives an empty list. The loop also ends when the view
    // is destroyed, because its handle then turns false.
    std::vector<std::string> names;
    for (int frame = 0; frame < 240 && view; ++frame, game.Step()) {
        std::string name = Playing(view->Object());
        if (name.starts_with("idle")) name = "idle";
        if (name.empty() || (names.empty() && name == "idle")) continue;
        if (names.empty() || names.back() != name) names.push_back(name);
    }
    return names;
}

/// Each test runs for battle cells and for puzzle cells.
class LivingCell : public testing::TestWithParam<bool> {
protected:
    // The views start only when the game is stepped, and the tests need them running.
    LivingCell() { game.Step(2); }

    static bool IsPuzzle() { return GetParam(); }
    std::vector<std::string> Watch(int socketId) {
        return test::Watch(game, game.ViewAt(socketId));
    }

    AnimatedGame game{{{14, "0"}, {17, "1"}, {11, "z0"}, {0, "1"}},
                      IsPuzzle() ? Puzzle({{1, 2, 3}, {4}}) : Lesson()};
    // Declared after `game`, since members are initialised in that order. It refers to the view
    // and not to the socket: after "14>12" it is the cell standing on socket 12.
    LivingCellView& cell = game.ViewAt(14);
};

INSTANTIATE_TEST_SUITE_P(, LivingCell, testing::Bool(),
                         [](const auto& kind) { return kind.param ? "Puzzle" : "Battle"; });

TEST_P(LivingCell, FinishesItsHopWhenItIsLetGo) {
    cell.OnSelected();
    game.StepSeconds(0.7f);
    cell.OnDeselected();
    // Counts the frames until the hop ends. Let go at 0.7 s, the cell must play on to the end of
    // its second cycle: with a cycle of 0.5 s that would be 1.0 - 0.7 = 0.3 s, or 18 frames.
    const int frames = game.StepUntil([&] { return Playing(cell.Object()) != "jump"; });

    const float cycle = SkeletonOf(cell).GetRig().Data().Animation("jump")->Duration;
    EXPECT_NEAR(frames, (2 * cycle - 0.7f) * 60, 2);
    EXPECT_THAT(Playing(cell.Object()), StartsWith("idle"));
}

TEST_P(LivingCell, RefusesOnceForTwoPresses) {
    cell.OnCantMove();
    cell.OnCantMove();
    EXPECT_EQ(game.PlayingSounds("SoundCellCantMove"), 1);
    EXPECT_THAT(Watch(14), ElementsAre("no moves", "idle"));
}

TEST_P(LivingCell, SleepsThroughEverythingUntilItIsWoken) {
    LivingCellView& sleeper = game.ViewAt(11);
    // Neither call may show while the cell sleeps, nor be kept for later: after waking it goes to
    // "idle", not to "get happy".
    sleeper.OnCantMove();
    sleeper.BecomeHappy();
    EXPECT_THAT(Watch(11), ElementsAre("sleep"));

    game.Play("14>12");
    EXPECT_THAT(Watch(11), ElementsAre("wake up", "idle"));
    sleeper.BecomeHappy();
    EXPECT_THAT(Watch(11), ElementsAre("get happy", StartsWith("happy")));
}

TEST_P(LivingCell, GrievesUntilTheGameGoesOn) {
    cell.BecomeSad();
    // Comes too early to count, as the cell is only beginning to grieve. The same call ends the
    // sadness once Watch has let the "sad" loop begin.
    cell.TurnOffEmotion();
    EXPECT_THAT(Watch(14), ElementsAre("get sad", StartsWith("sad")));
    cell.TurnOffEmotion();
    EXPECT_THAT(Playing(cell.Object()), StartsWith("idle"));
}

TEST_P(LivingCell, TalksForAWhileUnlessSomethingElseTakesOver) {
    // No animation of this name gets played, and the cell just idles on, which Watch reports as an
    // empty list.
    cell.PlayTimedLoopAnimation("juggle", 1);
    EXPECT_THAT(Watch(14), IsEmpty());
    cell.PlayTimedLoopAnimation("talk", 1);
    EXPECT_THAT(Watch(14), ElementsAre("talk", "idle"));
    cell.PlayTimedLoopAnimation("talk", 1);
    cell.OnSelected();
    // The second of talking runs out while Watch looks on, and its end must not bring the jumping
    // cell back to idle.
    EXPECT_THAT(Watch(14), ElementsAre("jump"));
    cell.Sleep();
    cell.PlayTimedLoopAnimation("talk", 1);
    EXPECT_THAT(Watch(14), ElementsAre("sleep"));
}

TEST_P(LivingCell, AnInterruptedAnimationDoesNotCutItsSuccessorShort) {
    // The move leaves both cells with an animation that would end in idling: one has just landed,
    // the other is waking up. Each is then given something new, and four seconds later the end of
    // the old one must not have replaced it.
    game.Play("14>12");
    cell.BecomeHappy();
    game.ViewAt(11).OnSelected();
    game.StepSeconds(4);
    EXPECT_THAT(Playing(cell.Object()), StartsWith("happy"));
    EXPECT_EQ(Playing(game.ObjectAt(11)), "jump");

    cell.OnCantMove();
    cell.OnSelected();
    EXPECT_THAT(Watch(12), ElementsAre("jump"));
}

TEST_P(LivingCell, StaysHiddenUntilItAppears) {
    for (const bool isSleeping : {false, true}) {
        const int socketId = isSleeping ? 20 : 22;
        // The last argument keeps the new view hidden; without the call to Appear it would stay
        // so, as the wait of a second shows.
        game.Factory().CreateCellWithViewInGameField(game.Field(), socketId, 0, isSleeping, true);
        LivingCellView& view = game.ViewAt(socketId);
        game.StepSeconds(1);
        EXPECT_FALSE(SkeletonOf(view).IsVisible);

        game.Start(view.Appear(isSleeping));
        EXPECT_THAT(Watch(socketId), ElementsAre("appear", isSleeping ? "sleep" : "idle"));
    }
    EXPECT_THAT(game.Mismatches(), IsEmpty());
}

TEST_P(LivingCell, JumpsInAnArcAndShakesItsNewNeighbours) {
    const Vec3 from = game.Socket(14).Center();
    const Vec3 to = game.Socket(12).Center();
    const RoutineHandle move = game.Begin(game.Action("14>12"));
    game.StepSeconds(0.38f);
    EXPECT_EQ(Playing(cell.Object()), "move");
    // Near the middle of the flight the cell should be about 1.5 above the midpoint between both
    // sockets.
    EXPECT_NEAR(cell.GetTransform().Position().y, (from.y + to.y) / 2 + 1.5f, 0.1f);

    game.StepUntil([&] { return move.IsDone(); });
    game.Step(5);
    // Five frames after the landing the neighbour on 11 is still pushed up. A second later
    // Mismatches finds every view back in its place.
    EXPECT_GT(game.ObjectAt(11).GetTransform().Position().y, game.Socket(11).Center().y + 0.02f);
    game.StepSeconds(1);
    EXPECT_THAT(game.Mismatches(), IsEmpty());
    EXPECT_THAT(Playing(cell.Object()), StartsWith("idle"));
}

TEST_P(LivingCell, DividesTowardsItsTarget) {
    const struct {
        int target;
        const char* way;
    } cases[] = {{15, "right"}, {7, "up"}, {13, "left"}, {21, "down"}};
    for (const auto& [target, way] : cases) {
        const RoutineHandle division =
            game.Start(cell.MakeReproductionMove(game.Socket(target), 0, true, false));
        game.StepSeconds(0.5f);
        // The offspring exists while the division is still playing, and is reached through the
        // cell that it came from.
        const auto offspring = LivingCellView::Of(cell.OriginatedCell());
        EXPECT_EQ(Playing(cell.Object()), fmt::format("divide {} original", way));
        // Puzzle cells use one animation for all four ways. "dublicate" is how the battle
        // animations are spelled, and the lookup is by name, so it must stay.
        EXPECT_EQ(Playing(offspring->Object()),
                  IsPuzzle() ? "divide duplicate" : fmt::format("divide {} dublicate", way));

        game.StepUntil([&] { return division.IsDone(); });
        // Unlike Mismatches, this compares the depth too: the offspring must end at z = -3.
        const Vec3 center(Vec2(game.Socket(target).Center()), -3);
        EXPECT_LT(glm::distance(offspring->GetTransform().Position(), center), 0.001f) << way;
        EXPECT_THAT(Playing(offspring->Object()), StartsWith("idle"));
    }
}

TEST_P(LivingCell, GivesWayToItsCaptor) {
    // A handle is needed because the view is destroyed during the capture; a reference would be
    // left dangling. Watch below also holds on to this one view and does not pass over to its
    // successor.
    const Handle victim = game.ViewAt(17);
    game.Begin(game.Action("14>16"));
    EXPECT_THAT(Watch(17), ElementsAre(IsPuzzle() ? "transform beginning" : "disappear"));
    EXPECT_FALSE(victim);
    game.StepSeconds(1);

    Rig& rig = SkeletonOf(game.ViewAt(17)).GetRig();
    // Puzzle cells share one rig and are told apart by skin, battle cells by the rig itself.
    EXPECT_EQ(IsPuzzle() ? rig.Skin().Name : rig.Data().Name(), IsPuzzle() ? "blue" : "GoodCell");
    EXPECT_THAT(game.Mismatches(), IsEmpty());
}

TEST_P(LivingCell, HasTwoMoreWaysToTakeASocket) {
    const Handle captured = game.ViewAt(0);
    game.Start(captured->TransformToEnemyCell2(game.Socket(14), 0));
    EXPECT_THAT(Watch(0), ElementsAre("disappear2"));

    const Handle attacked = game.ViewAt(17);
    game.Run(
        cell.AttackCell(game.Field().RequireResident<rules::BasicCell>(17), game.Socket(17), 0));
    game.Step();
    EXPECT_FALSE(captured);
    EXPECT_FALSE(attacked);
    EXPECT_THAT(Playing(LivingCellView::Of(cell.OriginatedCell())->Object()), StartsWith("idle"));
    // Four cells at the start, less the two taken, plus one new cell for each of them.
    EXPECT_EQ(game.AllViews().size(), 4);
}

TEST_P(LivingCell, SpeaksInTheVoiceOfItsKind) {
    const auto pitchOf = [&](int socketId) {
        // Lets earlier sounds end, so that the source at index 0 is the one started by the
        // selection.
        game.StepSeconds(2);
        game.ViewAt(socketId).OnSelected();
        // Dividing by the pitch of the sound item leaves the factor that the cell itself adds.
        return game->Get<AudioDevice>().PlayingSources().at(0)->Pitch /
               cell.Sounds->GetItemByName("Cell Select").Pitch;
    };
    // Battle cells have ranges that do not overlap: the limits for player 1 are 0.6 times those
    // for player 0, such as 1.05 * 0.6 = 0.63. Puzzle cells of both players share one range.
    EXPECT_THAT(pitchOf(14), IsPuzzle() ? AllOf(Ge(1.0f), Le(1.2f)) : AllOf(Ge(1.05f), Le(1.425f)));
    EXPECT_THAT(pitchOf(17), IsPuzzle() ? AllOf(Ge(1.0f), Le(1.2f)) : AllOf(Ge(0.63f), Le(0.855f)));
}

TEST(PuzzleCell, WearsItsMarkOnlyOnItsOwnTargets) {
    AnimatedGame game({{14, "0"}, {0, "1"}}, Puzzle({{14, 24}, {12}}));
    game.Step(2);
    // The mark is played on track 1, beside the body animation on track 0, so both can be read
    // independently.
    EXPECT_EQ(Playing(game.ObjectAt(14), 1), "core paint on");
    EXPECT_EQ(Playing(game.ObjectAt(0), 1), "");

    game.Play("14>12");
    // Socket 12 is a target as well, but of the other player, so the mark has to go off.
    EXPECT_EQ(Playing(game.ObjectAt(12), 1), "core paint off");
}

TEST(PuzzleCell, NeedsASkinAndCellsOfItsOwnKind) {
    rules::LevelVariant mixed = Lesson();
    // Only player 1 becomes a puzzle player, so a capture by player 0 brings together cells of
    // different kinds.
    mixed.PlayerDatas[1].CellType = rules::CellType::PuzzleGreen;
    AnimatedGame game({{14, "1"}}, mixed);
    // The component is added by hand and gets no skin, which it reports once the next frame starts
    // it.
    game->GetScenes().Instantiate("PuzzleCellView").AddComponent<PuzzleCellView>();
    game.Step();
    EXPECT_THAT(game.TakeErrors(), ElementsAre(HasSubstr("CellSkin is null")));

    game.Run(game.ViewAt(14).TransformToEnemyCell(game.Socket(13), 0));
    EXPECT_THAT(game.TakeErrors(), ElementsAre(HasSubstr("OvelinView is no")));
}

} // namespace
} // namespace ovelin::test
