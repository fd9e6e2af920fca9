#pragma once

#include <chrono>

#include "engine/core/namespace.h"

namespace ovelin::engine {

class World;

/// The time that passes outside the game.
class IWallClock {
public:
    using Time = std::chrono::steady_clock::time_point;

    virtual ~IWallClock() = default;
    virtual Time Now() const = 0;
    /// Returns at once when `time` has passed.
    virtual void SleepUntil(Time time) = 0;
};

class SystemWallClock final : public IWallClock {
public:
    Time Now() const override;
    void SleepUntil(Time time) override;
};

/// After a longer stall, such as a suspended machine, the game goes on from where it stood.
inline constexpr std::chrono::milliseconds LongestFrame{100};

/// Steps and shows the world at its window's target frame rate, sleeping between frames, until the
/// window is closed. Behind a minimised window the game goes on unseen.
void RunMainLoop(World& world, IWallClock& clock);

} // namespace ovelin::engine
