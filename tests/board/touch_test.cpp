/*
 * Plays taps and drags on a real game and compares what comes of them with a journal of short
 * entries. A touch goes from the listener, past the blocker, to the handler, which selects cells
 * and gives actions to Host; Host and the cell views write to the one journal that Table inherits.
 * Take empties that journal, so an expected text covers just what happened since the previous
 * Take. Entries appear as soon as the touch is made, while changes to the field are checked after
 * StepSeconds has let the routines run.
 */
#include <gmock/gmock.h>

#include "board/sockets/socket_layouts.h"
#include "board/touch/socket_touch_listener.h"
#include "board/touch/sp_socket_touch_blocker.h"
#include "board/touch/sp_socket_touch_handler.h"
#include "board/touch/train_socket_touch_blocker.h"
#include "board/touch_views.h"
#include "engine/audio/audio_device.h"
#include "engine/audio/audio_source.h"
#include "engine/render/renderer.h"
#include "foundation/async/enumerator_lock.h"
#include "foundation/async/executor.h"
#include "foundation/cameras/camera_curtain.h"
#include "foundation/cameras/camera_handles.h"
#include "foundation/sounds/ovelin_sounds.h"
#include "rules/game/game_action_history.h"
#include "rules/game/game_setup.h"
#include "support/board/test_board.h"
#include "support/boards/board_text.h"

namespace ovelin::test {
namespace {

using namespace board;
using namespace foundation;
using namespace rules;
using std::make_shared;

// Socket ids count from 0, left to right and row by row, so the rows begin at 0, 5, 11 and 18. The
// digit is the player who owns the cell, and the z marks the sleeping one. The ids below are read
// off this drawing and must change with it.
constexpr std::string_view Residents =
    "   . . . . 1 "
    "  . . . . . . "
    "z0 . 0 . . . . "
    "  . . . . . 0 . ";
constexpr int Own = 13;
constexpr int OtherOwn = 23;
constexpr int Sleeper = 11;
constexpr int Enemy = 4;
// One step from 13, so going there leaves a copy behind, written 13+14. Distant is two steps away
// and makes the cell jump, written 13>15; Far is out of reach.
constexpr int Near = 14;
constexpr int Distant = 15;
constexpr int Far = 10;
constexpr Vec2 BesideTheBoard{5, 5};

/// The match around the board. It writes what it is told into the journal of the cells.
class Host final : public Shared,
                   public ITouchHost,
                   public IGameActionPerformer,
                   public IUndoListener {
public:
    Host(Journal& journal, IGame& game) : _journal(journal), _game(game) {}

    bool HasInGameMenu() const override { return HasMenu; }
    void OnWrongPlayerTouched() override { _journal.Add("blink"); }
    void OnTouchRefused() override { _journal.Add("refusal"); }
    void OnMoveMade() override { _journal.Add("counted"); }
    void PlayUndoSound() override {}
    void CountUndo() override {}

    // Performs the actions under the lock that the touch blocker also looks at, which keeps
    // touches out until Release. The wait of 0.2 seconds holds the lock a little longer than the
    // actions themselves need.
    Routine PerformAsync(std::vector<GameAction> actions, bool saveState) override {
        // The state is saved before anything is awaited, so it is the field as it was before the
        // move, and the undo is available at once.
        if (saveState) History.lock()->SaveState();
        WAIT(Lock->Wait());
        // Written only once the lock is held; an action still queueing for it leaves no entry.
        _journal.Add(ActionsText(actions));
        for (const GameAction& action : actions) WAIT(_game->PerformAction(action));
        WAIT(Seconds(0.2f));
        Lock->Release();
    }

    bool HasMenu = true;
    std::shared_ptr<EnumeratorLock> Lock = make_shared<EnumeratorLock>();
    // The history is built with this host as its listener, so a shared pointer back to it could
    // keep both alive for good. Table sets it before the first touch, and PerformAsync relies on
    // that.
    std::weak_ptr<GameActionHistory> History;

private:
    Journal& _journal;
    Ref<IGame> _game;
};

// Makes two players, of whom the first owns the 0 cells of the drawing. In a puzzle the second is
// human too, which is why the same cell 4 can be selected there but not in a battle.
LevelVariant LevelOf(GameMode mode) {
    const bool isPuzzle = mode == GameMode::Puzzle;
    LevelVariant level;
    level.GameMode = mode;
    level.PlayerDatas.resize(2);
    level.PlayerDatas[0].CellType = isPuzzle ? CellType::PuzzleBlue : CellType::Good;
    level.PlayerDatas[0].SocketsToOccupy = {0};
    level.PlayerDatas[1].CellType = isPuzzle ? CellType::PuzzleGreen : CellType::Bad;
    level.PlayerDatas[1].PlayerType = isPuzzle ? PlayerType::Human : PlayerType::Computer;
    return level;
}

/// A real game on the usual board, wired for touch as a match wires it.
struct Table : Journal, TestBoard {
    // The bases are complete before Setup is built, so its initialisers may already use the
    // board's scenes and the journal. The members below are then built in the order of their
    // declaration, and many take earlier ones as arguments, so they can't be reordered freely.
    explicit Table(GameMode mode = GameMode::Battle)
        : TestBoard({.Size = {640, 360}}),
          Setup(LevelOf(mode), ReadSocketLayouts((*this)->GetScenes()), DefaultExecutor::Instance,
                make_shared<JournalViewFactory>(*this)) {
        Populate(*Setup.Field, Residents);
        // The two need each other: the history takes the host when it is built, so the host gets
        // the history afterwards.
        Match->History = History;
    }

    void Touch(int socketId) { Tap(PointOf(socketId)); }
    void Slide(int from, int to) { Drag(PointOf(from), PointOf(to)); }

    // Counts sockets, not renderers: a socket with several enabled renderers beneath it adds one.
    int HighlightCount() const {
        int count = 0;
        for (auto* view : (*this)->GetScenes().FindComponents<SocketView>())
            count += std::ranges::any_of(view->Object().GetComponentsInChildren<Renderer>(),
                                         &Renderer::IsEnabled);
        return count;
    }

    // Looks at what is playing at this moment, so ask right after the tap, before the world is
    // stepped on.
    bool IsClicking() const {
        return std::ranges::any_of(
            (*this)->GetOrAdd<AudioDevice>().PlayingSources(), [](const auto& source) {
                return source->PlayingClip()->Name().starts_with("SoundClick");
            });
    }

    GameSetup Setup;
    CameraWrapper Eye{MatchCamera().GetCamera()};
    std::shared_ptr<Host> Match = make_shared<Host>(*this, *Setup.Game);
    std::shared_ptr<CameraCurtain> Curtain = make_shared<CameraCurtain>(MatchCamera().GetCamera());
    std::shared_ptr<GameActionHistory> History =
        make_shared<GameActionHistory>(*Setup.Game, Setup.Players, Match);
    // The inner blocker gets the lock, the curtain, the history and the game, the things that can
    // make the match busy; the outer one adds the socket filter of a lesson.
    std::shared_ptr<TrainSocketTouchBlocker> Blocker = make_shared<TrainSocketTouchBlocker>(
        *Setup.Field,
        make_shared<SpSocketTouchBlocker>(Match->Lock, Curtain, History, *Setup.Game));
    // Shared with the handler, so a filter set here by a test applies to the handler's next
    // action.
    std::shared_ptr<TrainHighlightedActions> Actions =
        make_shared<TrainHighlightedActions>(make_shared<SpHighlightedActions>());
    std::shared_ptr<SpSocketTouchHandler> Handler = make_shared<SpSocketTouchHandler>(
        Match, (*this)->GetScenes().Instantiate("OvelinSounds").RequireComponent<OvelinSounds>(),
        *Setup.Field, Actions, Match);
    SocketTouchListener Listener{(*this)->GetScenes().CreateObject("MatchRoot"), Handler, Eye,
                                 Blocker};
};

TEST(Touch, TwoTapsMakeAMove) {
    Table table;
    table.Touch(Own);
    // Around 13 the drawing has six free sockets at one step and eight at two, socket 11 being
    // taken: 14 targets.
    EXPECT_EQ(table.HighlightCount(), 14);
    table.Touch(Near);
    EXPECT_EQ(table.Take(), "13 selected, counted, 13+14");
    EXPECT_EQ(table.HighlightCount(), 0);
    EXPECT_TRUE(table.History->CanUndoAction());
    table.StepSeconds(0.5f);
    EXPECT_FALSE(table.Setup.Field->CanMoveIntoSocket(Near));
}

TEST(Touch, OneDragMakesAMoveOnAnyScreen) {
    Table table;
    table.Resize({500, 700});
    table.Slide(Own, Distant);
    EXPECT_EQ(table.Take(), "13 selected, counted, 13>15");
    table.StepSeconds(0.5f);
    // A jump empties the socket it starts from, unlike the copy in the test before.
    EXPECT_TRUE(table.Setup.Field->CanMoveIntoSocket(Own));
}

TEST(Touch, EachSecondTapHasItsAnswer) {
    const struct {
        GameMode mode;
        // No value means a tap outside the board.
        std::optional<int> socket;
        std::string_view answer;
        // The click is heard where the tap meets no cell; selecting, deselecting or refusing a
        // cell goes without it.
        bool clicks, isSomethingSelected;
    } cases[] = {
        {GameMode::Battle, std::nullopt, "13 deselected", true, false},
        {GameMode::Battle, Far, "13 cannot move", true, false},
        {GameMode::Battle, Own, "13 deselected", false, false},
        {GameMode::Battle, OtherOwn, "13 deselected, 23 selected", false, true},
        {GameMode::Battle, Sleeper, "13 deselected, 11 cannot move, refusal", false, false},
        {GameMode::Battle, Enemy, "13 deselected, blink, 4 cannot move, refusal", false, false},
        {GameMode::Puzzle, Enemy, "13 deselected, 4 selected", false, true},
        {GameMode::Puzzle, Far, "13 deselected", true, false},
    };
    for (const auto& [mode, socket, answer, clicks, isSomethingSelected] : cases) {
        SCOPED_TRACE(answer);
        Table table(mode);
        table.Touch(Own);
        // Drops "13 selected", so that the answer holds the second tap alone.
        table.Take();
        table.Tap(socket ? table.PointOf(*socket) : BesideTheBoard);
        EXPECT_EQ(table.Take(), answer);
        EXPECT_EQ(table.IsClicking(), clicks);
        EXPECT_EQ(table.HighlightCount() > 0, isSomethingSelected);
    }
}

TEST(Touch, AnEnemyIsIgnoredWithoutTheInGameMenu) {
    Table table;
    table.Match->HasMenu = false;
    table.Touch(Enemy);
    EXPECT_EQ(table.Take(), "");
}

// A tap on Far ends the selection, but a drag that is let go there keeps it. The second drag
// starts on a possible target and ends off the board, and still neither moves nor deselects. That
// 13 remained selected shows in the last tap, which completes the move by itself.
TEST(Touch, ADragThatMissesKeepsTheSelection) {
    Table table;
    table.Slide(Own, Far);
    EXPECT_EQ(table.Take(), "13 selected, 13 cannot move");
    table.Drag(table.PointOf(Near), BesideTheBoard);
    EXPECT_EQ(table.Take(), "");
    table.Touch(Near);
    EXPECT_EQ(table.Take(), "counted, 13+14");
}

TEST(Touch, NothingCountsWhileTheMatchIsBusy) {
    // Each obstacle is raised on a fresh table between the press and the release, so it also has
    // to stop a drag that began while touches were welcome.
    const std::map<std::string, std::function<void(Table&)>> obstacles{
        {"a move", [](Table& table) { table.Start(table.Match->Lock->Wait()); }},
        {"an undo",
         [](Table& table) {
             table.History->SaveState();
             // Taking a cell away after the save gives the undo something to bring back.
             table.Setup.Field->Remove(*table.Setup.Field->TryGetResidentBySocket(OtherOwn));
             table.Start(table.History->UndoActionAsync());
         }},
        {"the computer's turn",
         [](Table& table) { table.Setup.Field->PlayerChain().SetCurrent(1); }},
        {"a curtain", [](Table& table) { table.Curtain->Set(); }},
        {"the end", [](Table& table) { table.Setup.Game->Stop(); }},
        {"a disposed listener", [](Table& table) { table.Listener.Dispose(); }},
    };
    for (const auto& [name, raise] : obstacles) {
        Table table;
        table.Press(table.PointOf(Own));
        table.Take();
        raise(table);
        table.MovePointer(table.PointOf(Near));
        table.Release();
        // Without the obstacle the release would have made a move and this press would have made
        // the enemy answer, so an empty journal covers both.
        table.Press(table.PointOf(Enemy));
        EXPECT_EQ(table.Take(), "") << name;
    }
}

TEST(Touch, ALessonCanWithholdActions) {
    Table table;
    table.Actions->SetAvailableActionsFilter(
        [](const GameAction& action) { return action.Is<MoveAction>(); });
    table.Slide(Own, Near);
    EXPECT_EQ(table.Take(), "13 selected, 13 cannot move");
    // The filter refuses the action but does not thin out the highlights: all 14 targets stay lit,
    // and the refused drag keeps the selection.
    EXPECT_EQ(table.HighlightCount(), 14);
    table.Touch(Distant);
    EXPECT_EQ(table.Take(), "counted, 13>15");
}

TEST(Touch, ALessonCanRestrictSocketsAndSeesWhatPassed) {
    Table table;
    table.Blocker->SetAllowedSocketsFilter([](int id, const GameField&) { return id == Own; });
    table.Slide(Own, Near);
    table.Touch(OtherOwn);
    // A touch outside the board has the id -1 and passes although the filter accepts only 13.
    table.Tap(BesideTheBoard);
    EXPECT_EQ(table.Take(), "13 selected, 13 deselected");
    EXPECT_TRUE(table.Blocker->IsTouched(Own, TouchType::Down));
    EXPECT_TRUE(table.Blocker->IsTouched(-1, TouchType::Down));
    // The drag was let go over 14, so 13 never saw an Up; the Up on 14 was filtered out and is not
    // remembered either.
    EXPECT_FALSE(table.Blocker->IsTouched(Own, TouchType::Up));
    EXPECT_FALSE(table.Blocker->IsTouched(Near, TouchType::Up));

    // Forgets the touches seen so far and from then on lets no socket through. A null filter, set
    // further down, is what lifts the restriction.
    table.Blocker->ClearAllowedSockets();
    EXPECT_FALSE(table.Blocker->IsTouched(Own, TouchType::Down));
    table.Touch(OtherOwn);
    EXPECT_EQ(table.Take(), "");
    table.Blocker->SetAllowedSocketsFilter(nullptr);
    table.Touch(OtherOwn);
    EXPECT_EQ(table.Take(), "23 selected");
}

TEST(Touch, AnOfferEndsWhenItIsDroppedOrHasBeenPerformed) {
    Table table;
    const GameAction offer[] = {ReproductAction(Own, Near)};

    const auto replaced = table.Handler->HighlightAndWait(offer);
    const auto dropped = table.Handler->HighlightAndWait(offer);
    // A second offer ends the first at once, with false for "not performed".
    EXPECT_FALSE(replaced->GetResult());
    table.Handler->Clear();
    EXPECT_EQ(table.HighlightCount(), 0);
    // Clear puts out the highlights but leaves the waiting offer open; the next touch ends it.
    EXPECT_TRUE(dropped->IsLocked());
    table.Touch(Far);
    EXPECT_FALSE(dropped->GetResult());

    const auto taken = table.Handler->HighlightAndWait(offer);
    table.Touch(Near);
    EXPECT_TRUE(taken->IsLocked());
    // An offer made while the taken one is still being performed must not cancel it, nor be ended
    // by its completion.
    const auto later = table.Handler->HighlightAndWait({});
    table.StepSeconds(0.5f);
    EXPECT_TRUE(taken->GetResult());
    EXPECT_TRUE(later->IsLocked());
}

TEST(Touch, OnlyDisposalDeselectsWithTheAnimation) {
    Table table;
    table.Touch(Own);
    table.Handler->Clear();
    table.Touch(Own);
    table.Handler->Dispose();
    // Two selections in a row with nothing between them: Clear deselects without telling the cell,
    // and the one "deselected" comes from Dispose.
    EXPECT_EQ(table.Take(), "13 selected, 13 selected, 13 deselected");
    EXPECT_EQ(table.HighlightCount(), 0);

    table.Touch(Own);
    // Unloading destroys the selected cell's view first, and both disposals then have to cope with
    // views that are gone.
    table->GetScenes().UnloadAll();
    table.Handler->Dispose();
    table.Listener.Dispose();
}

} // namespace
} // namespace ovelin::test
