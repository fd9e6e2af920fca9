#pragma once

#include <functional>
#include <string_view>

#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/core/random.h"

namespace ovelin::engine {

/// The part of a world that needs no scenes: its log, clock and random generator.
/// Each thread has at most one current context; a new one becomes current.
class Context {
public:
    Context(const Context&) = delete;
    Context& operator=(const Context&) = delete;

    /// Throws `InvalidOperationError` on a thread without a world.
    static Context& Current();
    static Context* FindCurrent();
    void MakeCurrent();

    const Clock& GetClock() const { return _clock; }
    Random& GetRandom() { return _random; }

    std::function<void(LogLevel, std::string_view)> LogSink = WriteToStandardError;

protected:
    Context();
    ~Context();

    void AdvanceClock(float seconds) { _clock.Advance(seconds); }

private:
    Clock _clock;
    Random _random;
};

/// The length of the current world's last frame, in seconds.
inline float DeltaTime() {
    return Context::Current().GetClock().DeltaTime;
}

/// The random generator of the current world.
inline Random& SharedRandom() {
    return Context::Current().GetRandom();
}

} // namespace ovelin::engine
