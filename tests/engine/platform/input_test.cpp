/*
 * Posts pointer, key and wheel events to the input in one go, then steps the world and checks what
 * each frame gets to see. Events wait in a queue, and a step takes as many as fit into one frame.
 * A press or release ends the frame's share, so quick taps are not lost between two frames.
 */
#include <gmock/gmock.h>

#include "engine/platform/input/input.h"
#include "support/test_world.h"

namespace ovelin::test {
namespace {

using enum PointerEvent::Kind;

std::string DescribePointer(const Input& input) {
    return fmt::format("{}{}{}at {}", input.PointerWentDown() ? "down " : "",
                       input.IsPointerHeld() ? "held " : "", input.PointerWentUp() ? "up " : "",
                       input.PointerPosition().x);
}

TEST(Input, GivesEachPressAndReleaseAFrameOfItsOwn) {
    // Event n is posted at (n, n), so the number after "at" tells how far the queue was read.
    // Moves before a press join its frame, those after it wait for the next. A release without a
    // press is skipped, and a second press without a release counts as a move.
    const struct {
        std::vector<PointerEvent::Kind> Events;
        std::vector<std::string> Frames;
    } cases[] = {
        {{Move, Move}, {"at 2"}},
        {{Press, Move}, {"down held at 1", "held at 2", "held at 2"}},
        {{Move, Press, Move, Release, Move}, {"down held at 2", "up at 4", "at 5"}},
        {{Press, Release, Press, Release},
         {"down held at 1", "up at 2", "down held at 3", "up at 4", "at 4"}},
        {{Release, Press, Press}, {"down held at 2", "held at 3"}},
    };
    for (const auto& [events, frames] : cases) {
        TestWorld world;
        auto& input = world->Add<Input>();
        Vec2 position;
        for (const PointerEvent::Kind kind : events) input.Post(PointerEvent{kind, ++position});

        for (const std::string& expected : frames) {
            world.Step();
            EXPECT_EQ(DescribePointer(input), expected);
        }
    }
}

TEST(Input, KeepsTypingBehindTheTapThatCameBeforeIt) {
    TestWorld world;
    auto& input = world->Add<Input>();
    input.Post(PointerEvent{Press});
    input.Post(Keystroke{.Text = "a"});
    input.Post(WheelEvent{{0, 1}});
    input.Post(Keystroke{Key::Backspace});
    input.Post(WheelEvent{{0, 2}});

    // The press takes this frame for itself, so text meant for the field it selects comes one
    // frame later.
    world.Step();
    EXPECT_THAT(input.Keystrokes(), testing::IsEmpty());
    world.Step();
    EXPECT_THAT(input.Keystrokes(),
                testing::ElementsAre(Keystroke{.Text = "a"}, Keystroke{Key::Backspace}));
    // The two turns of the wheel add up, 1 + 2, although a keystroke came between them.
    EXPECT_EQ(input.Wheel(), Vec2(0, 3));
    world.Step();
    EXPECT_THAT(input.Keystrokes(), testing::IsEmpty());
    EXPECT_EQ(input.Wheel(), Vec2(0));
}

} // namespace
} // namespace ovelin::test
