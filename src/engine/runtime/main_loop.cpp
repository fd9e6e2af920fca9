#include "engine/runtime/main_loop.h"

#include <algorithm>
#include <thread>

#include "engine/platform/window.h"
#include "engine/scene/world.h"

namespace ovelin::engine {
namespace {

using Duration = IWallClock::Time::duration;

Duration FramePeriod(const Window& window) {
    return Duration(std::chrono::seconds(1)) / window.TargetFrameRate();
}

} // namespace

IWallClock::Time SystemWallClock::Now() const {
    return std::chrono::steady_clock::now();
}

void SystemWallClock::SleepUntil(Time time) {
    std::this_thread::sleep_until(time);
}

void RunMainLoop(World& world, IWallClock& clock) {
    auto& window = world.Get<Window>();
    IWallClock::Time due = clock.Now();
    IWallClock::Time previous = due - FramePeriod(window);

    while (!window.IsCloseRequested()) {
        const IWallClock::Time now = clock.Now();
        const Duration elapsed = std::min<Duration>(now - previous, LongestFrame);
        previous = now;

        world.Step(std::chrono::duration<float>(elapsed).count());
        if (!window.IsMinimized()) window.Present();

        // Counted from when this frame was due, so that oversleeping does not add up; but frames
        // that were missed are not hurried through afterwards.
        due = std::max(due + FramePeriod(window), clock.Now());
        clock.SleepUntil(due);
    }
}

} // namespace ovelin::engine
