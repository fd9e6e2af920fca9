/*
 * Plays the steps that move the tutorial hand and follows it by its position, by the animations it
 * begins, and by white pixels on the screen. Counting animations also steps the game, so each
 * count moves the match on by the time it covers and the checks depend on their order.
 */
#include <gmock/gmock.h>

#include "play/lessons/played_lesson.h"
#include "support/picture/picture.h"
#include "tutorial/hand/train_hand.h"

namespace ovelin::test {
namespace {

using board::TouchType;

class Hand : public testing::Test {
protected:
    Hand() { game.Open(PlayedLesson::TrainingLevel, RunningGame::WithoutLesson); }

    // Needs a hand on the stage, as the result of the search is used unchecked.
    bool IsOver(int socketId) {
        const Vec3 socket = game.Get<tutorial::LessonStage>()->CenterOf(socketId);
        return glm::distance(game.Find("Hand")->GetTransform().Position(), socket) < 0.01f;
    }

    /// How often the hand begins that animation in the time.
    int Count(const std::string& animation, float seconds) {
        const Rig& rig = game.Find("Hand")->RequireComponent<RigRenderer>().GetRig();
        int count = 0;
        // An animation that is already playing when the count starts is not counted.
        PlaybackPtr last = rig.Current(0);
        for (float time = 0; time < seconds; time += TestWorld::FrameTime) {
            game.Step();
            // The exchange stores the current playback and gives back the former one. Comparing
            // playbacks and not names means that a second tap right after the first counts as new.
            const bool isNew = std::exchange(last, rig.Current(0)) != rig.Current(0);
            if (isNew && last->Animation().Name == animation) ++count;
        }
        return count;
    }

    int WhitePixels() { return CountPixels(Capture(*game), IsColor("#FFFFFF")); }

    PlayedLesson game;
};

TEST_F(Hand, TapsASocketUntilThePlayerDoesButNotDuringAPause) {
    const RoutineHandle chain = game.Play(game.NewChain()
                                              .CreateAppearAction(0)
                                              .CreateTouchTrainAction(5, TouchType::Down)
                                              .CreateDisappearAction());
    EXPECT_TRUE(IsOver(0));
    EXPECT_EQ(Count("tap", 4), 2);
    EXPECT_TRUE(IsOver(5));

    game.TapButton("Pause");
    EXPECT_EQ(Count("tap", 3), 0);
    game.TapButton("Pause");
    // A touch on another socket must not end the step, so the tapping goes on.
    game.TapSocket(8);
    EXPECT_GE(Count("tap", 3), 1);

    game.TapSocket(5);
    EXPECT_EQ(Count("disappear", 3), 1);
    EXPECT_TRUE(chain.IsDone());
}

TEST_F(Hand, DoesNotTapASocketThatWasTouchedBefore) {
    game.TapSocket(5);
    // Socket 5 was touched before the chain began, which already satisfies the step.
    const RoutineHandle chain =
        game.Play(game.NewChain().CreateAppearAction(0).CreateTouchTrainAction(5, TouchType::Up));
    EXPECT_EQ(Count("tap", 1.2f), 0);
    EXPECT_TRUE(chain.IsDone());
}

TEST_F(Hand, OneThatHasNotAppearedTapsNothingAndItsStepStillEnds) {
    const RoutineHandle chain =
        game.Play(game.NewChain().CreateTouchTrainAction(5, TouchType::Down));
    // Without a hand the step shows nothing, but it still waits for the player's touch.
    game.StepSeconds(2);
    EXPECT_FALSE(game.Find("Hand"));
    EXPECT_FALSE(chain.IsDone());
    game.TapSocket(5);
    game.StepUntil([&] { return chain.IsDone(); }, 2);
}

TEST_F(Hand, SlidesUntilAMoveBeginsAndFinishesThatSlide) {
    const RoutineHandle chain = game.Play(game.NewChain().CreateMoveAction(5, 1));
    EXPECT_TRUE(IsOver(5));
    // Each slide ends with the hand disappearing, so this counts slides.
    EXPECT_EQ(Count("disappear", 3), 2);

    game.Answer("5+8");
    // The slide under way at the move is finished and no other follows, which leaves the hand over
    // its target, socket 1.
    EXPECT_EQ(Count("disappear", 3), 1);
    EXPECT_TRUE(chain.IsDone() && IsOver(1));
}

TEST_F(Hand, TheThumbShowsAndGoesAndNeitherOutlastsTheMatch) {
    const auto hand = game.Get<tutorial::TrainHand>();
    // The scene may hold white of its own, so the thumb is measured as a difference from this
    // count.
    const int before = WhitePixels();
    const RoutineHandle thumb = game.Start(hand->ThumbUp());
    game.StepSeconds(1);
    EXPECT_GT(WhitePixels(), before + 500);
    game.StepUntil([&] { return thumb.IsDone(); });
    EXPECT_LT(WhitePixels(), before + 50);

    game.Play(game.NewChain().CreateMoveAction(5, 1));
    // The restart cuts the slide short, and the hand must go with its match.
    game.TapButton("Pause");
    game.TapButton("Repeat");
    game.StepSeconds(1);
    EXPECT_FALSE(game.Find("Hand") || game.Find("ThumbUp"));
}

} // namespace
} // namespace ovelin::test
