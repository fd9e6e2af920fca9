/*
 * Runs the real main loop on simulated time, so a stall of a minute costs nothing. SimulatedRun is
 * both the clock the loop sleeps by and a system inside the game: at the end of a frame it moves
 * the time on by that frame's work and notes the frame's delta in milliseconds.
 */
#include <SDL.h>
#include <gmock/gmock.h>

#include "engine/platform/window.h"
#include "engine/runtime/main_loop.h"
#include "support/game/test_game.h"

namespace ovelin::test {
namespace {

using namespace std::chrono_literals;
using std::chrono::milliseconds;

/// Frames take the given times, every sleep lasts a little too long, and the last frame quits.
struct SimulatedRun final : IWallClock, ISystem {
    SimulatedRun(std::vector<milliseconds> work, milliseconds oversleep)
        : Work(std::move(work)), Oversleep(oversleep) {}

    Time Now() const override { return Present; }
    void SleepUntil(Time time) override {
        // A deadline already past costs no time, so slow frames run on without a pause.
        if (time > Present) Present = time + Oversleep;
    }
    void OnPhase(FramePhase phase) override {
        // Frames after the last planned one are ignored, which also keeps the index within Work.
        if (phase != FramePhase::End || FrameTimes.size() == Work.size()) return;
        Present += Work[FrameTimes.size()];
        FrameTimes.push_back(static_cast<int>(std::lround(DeltaTime() * 1000)));
        SDL_Event quit{.type = SDL_QUIT};
        if (FrameTimes.size() == Work.size()) SDL_PushEvent(&quit);
    }

    std::vector<milliseconds> Work;
    milliseconds Oversleep;
    Time Present;
    std::vector<int> FrameTimes;
};

TEST(MainLoop, KeepsItsPaceAndNeitherLeapsNorHurriesAfterAStall) {
    // At 50 frames a second a frame lasts 20 ms, and work shows in the delta of the frame after
    // it. Waking at 23 instead of 20 gives 23 once; the next deadline is still 40, so waking at 43
    // gives 20 again. The stall is cut to 100 ms and not caught up.
    const struct {
        const char* Name;
        std::vector<milliseconds> Work;
        milliseconds Oversleep;
        std::vector<int> FrameTimes;
    } cases[] = {
        {"quick frames", {1ms, 9ms, 1ms, 1ms}, 0ms, {20, 20, 20, 20}},
        {"late waking does not add up", {1ms, 1ms, 1ms, 1ms}, 3ms, {20, 23, 20, 20}},
        {"slow frames", {30ms, 30ms, 30ms}, 0ms, {20, 30, 30}},
        {"a stall", {1ms, 60'000ms, 1ms, 1ms, 1ms}, 0ms, {20, 20, 100, 20, 20}},
    };
    for (const auto& [name, work, oversleep, frameTimes] : cases) {
        TestGame game({.Size = {32, 18}});
        game->Get<Window>().SetTargetFrameRate(50);
        auto& run = game->Add<SimulatedRun>(work, oversleep);

        RunMainLoop(*game, run);

        EXPECT_EQ(run.FrameTimes, frameTimes) << name;
    }
}

} // namespace
} // namespace ovelin::test
