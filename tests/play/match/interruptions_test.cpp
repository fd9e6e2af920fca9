#include <gmock/gmock.h>

#include "campaign/loading/scene_loader.h"
#include "engine/render/camera.h"
#include "foundation/cameras/camera_handles.h"
#include "foundation/cameras/main_screen_image_effect.h"
#include "match/hints/hinter.h"
#include "match/moves/computer_action_performer.h"
#include "play/match/played_level.h"
#include "support/scoped_variable.h"

// A match may end in any frame. What these tests look for is an error in the log, which fails any
// test, or a finding of the sanitizers.

namespace ovelin::test {
namespace {

using campaign::MatchStartReason;

/// Something that takes time.
struct Scenario {
    const char* Name;
    const char* Level;
    /// The moves that lead up to it.
    const char* Before;
    void (*Begin)(PlayedLevel&);
    /// At least as long as it takes.
    float Seconds;

    friend void PrintTo(const Scenario& scenario, std::ostream* out) { *out << scenario.Name; }
};

template <int From, int To>
void BeginMove(PlayedLevel& game) {
    game.TapSocket(From);
    game.TapSocket(To);
}

void BeginUndo(PlayedLevel& game) {
    game.Tap(*game.FindButton("Undo"));
}

void BeginRollback(PlayedLevel& game) {
    game.Tap(*game.FindButton("Rollback"));
}

void BeginHint(PlayedLevel& game) {
    game.Tap(*game.FindButton("Hint"));
    EXPECT_TRUE(game.Get<match::Hinter>()->IsHinting());
}

const Scenario Scenarios[] = {
    {"MoveAndReply", "Duel", "", BeginMove<0, 1>, 2.8f},
    {"Undo", "Duel", "0+1", BeginUndo, 0.5f},
    {"Hint", "Duel", "0+1", BeginHint, 3},
    {"Blast", "Crowded", "", BeginMove<0, 1>, 3.2f},
    {"Victory", "Sleeper", "0>2", BeginMove<2, 4>, 3},
    {"Defeat", "Paint", "0+1", BeginMove<1, 2>, 4.4f},
    {"Rollback", "Score", "0+1 1+2", BeginRollback, 0.6f},
};

class InterruptionThreads : public testing::TestWithParam<Scenario> {
protected:
    /// Plays the scenario again and again, and has `request` end the match a frame later each time.
    /// That happens `delay` frames after the request, behind a fade.
    void InterruptInEveryFrame(int delay, const std::function<void()>& request) {
        const Scenario& scenario = GetParam();
        const std::string start = _game.Board();
        const auto frames = static_cast<int>(scenario.Seconds / PlayedLevel::FrameTime);
        std::vector<std::weak_ptr<match::Hinter>> ended;
        for (int lead = 1 - delay; lead < frames - delay; ++lead) {
            _game.Play(scenario.Before);
            const bool isHint = scenario.Begin == BeginHint;
            if (isHint) _game.AwaitHint();
            if (_game.Game().IsOver()) _game.StepUntil([&] { return _game.CanTap("Rollback"); });
            _game.Step();
            const auto interrupted = _game.Get<rules::IGame>();
            ended.emplace_back(_game.Get<match::Hinter>());
            if (lead < 0) {
                request();
                _game.Step(std::max(-lead - FramesOfTwoTaps, 0));
                scenario.Begin(_game);
            } else {
                scenario.Begin(_game);
                _game.Step(lead);
                request();
            }
            _game.Settle();

            ASSERT_NE(_game.Get<rules::IGame>(), interrupted) << lead;
            ASSERT_THAT(_game.TakeErrors(), testing::IsEmpty()) << lead;
            ASSERT_EQ(_game.Greyness(), 0) << lead;
            // A hint that was played to its end is there to stay.
            if (isHint) _game.OpenLevel(PlayedLevel::First);
            ASSERT_EQ(_game.Board(), start) << lead;
        }

        // A routine that still waited for something would keep its whole match in memory.
        _game.StepSeconds(scenario.Seconds);
        for (const auto& hinter : ended) ASSERT_TRUE(hinter.expired());
    }

    static constexpr int FramesOfTwoTaps = 4;

    // The fades are drawn, which is most of what these tests cost. So the screen is tiny, and Mesa
    // is told to share out none of it among threads.
    ScopedVariable _renderThreads{"LP_NUM_THREADS", "0"};
    PlayedLevel _game{GetParam().Level, {96, 54}};
};

TEST_P(InterruptionThreads, ByARestart) {
    constexpr int FramesOfFade = 18;
    InterruptInEveryFrame(FramesOfFade, [this] {
        _game.Get<campaign::ILevel>()->Restart(MatchStartReason::RestartUnsuccessLevel, {});
    });
}

TEST_P(InterruptionThreads, ByLeaving) {
    constexpr int FramesOfWipe = 13;
    InterruptInEveryFrame(FramesOfWipe, [this] {
        _game.Resolve<campaign::SceneLoader>()->LoadLevel(nullptr, _game.Get<campaign::LevelData>(),
                                                          {});
    });
}

INSTANTIATE_TEST_SUITE_P(, InterruptionThreads, testing::ValuesIn(Scenarios),
                         testing::PrintToStringParamName());

// In this level a search that is not stopped never lets its thread be joined.
TEST(EndedMatchThreads, StopsTheSearchOfAHintOrOfTheComputer) {
    PlayedLevel game("Brooding");
    game.AwaitHint();
    game.TapButton("Hint");
    game.StepSeconds(1);
    const std::weak_ptr hinter = game.Get<match::Hinter>();
    ASSERT_TRUE(hinter.lock()->IsHinting());
    game.TapButton("Pause");
    game.Use("Repeat");
    EXPECT_TRUE(hinter.expired());

    BeginMove<0, 1>(game);
    game.StepSeconds(3);
    const std::weak_ptr computer = game.Get<match::ComputerActionPerformer>();
    ASSERT_EQ(computer.lock()->State(),
              match::ComputerActionPerformer::MoveCalculationState::Calculating);
    game.TapButton("Pause");
    game.TapButton("ToLab");
    game.FinishLoading();
    EXPECT_TRUE(computer.expired());
}

TEST(EndedMatchThreads, StillRecordsItsWinButOpensNoMenu) {
    PlayedLevel game("Sleeper");
    game.Play(PlayedLevel::SleeperWin);
    game.Get<campaign::ILevel>()->Restart(MatchStartReason::RestartUnsuccessLevel, {});
    game.StepSeconds(2);

    EXPECT_TRUE(game.Record(PlayedLevel::First).IsCompleted());
    EXPECT_FALSE(game.Find("SpSuccessGameOverMenuView"));
    EXPECT_TRUE(game.CanTap("Pause"));
}

TEST(EndedMatchThreads, DoesNotTakeBackTheMovesOfTheNextOne) {
    PlayedLevel game("Paint");
    game.Play("0+1 1+2");
    game.StepSeconds(0.6f);
    game.TapButton("Pause");
    game.Use("Repeat");
    game.Play("0>2");
    game.StepSeconds(3);

    EXPECT_EQ(game.Board(), ". . 0 . . . z1");
    EXPECT_EQ(game.Statistics().Restarts, 1);
}

TEST(EndedMatchThreads, LeavesNoFadeOnTheScreenWhenItIsLeftDuringARestart) {
    PlayedLevel game("Sleeper");
    const auto level = game.Get<campaign::ILevel>();
    game.Resolve<campaign::SceneLoader>()->LoadLab(/*withCollapse=*/false);
    level->Restart(MatchStartReason::RestartUnsuccessLevel, {});
    EXPECT_FALSE(level->IsLoading());

    game.OpenLevel(PlayedLevel::First);
    game.Get<campaign::ILevel>()->Restart(MatchStartReason::RestartUnsuccessLevel, {});
    game.Step(5);
    game.Resolve<campaign::SceneLoader>()->LoadLab(/*withCollapse=*/false);
    game.StepSeconds(1);
    const SceneObject& camera = game.Resolve<foundation::IMenuCamera>()->Camera()->Object();
    EXPECT_FALSE(camera.RequireComponent<foundation::MainScreenImageEffect>().IsEnabled());
}

} // namespace
} // namespace ovelin::test
