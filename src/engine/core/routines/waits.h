#pragma once

#include <exception>
#include <memory>

#include "engine/core/namespace.h"

namespace ovelin::engine {

/// Resumes a routine in the next frame.
struct NextFrame {};

/// Resumes a routine after the current frame has been drawn.
struct EndOfFrame {};

/// Resumes a routine once that much game time has passed, and in the next frame at the earliest.
struct Seconds {
    explicit Seconds(float duration) : Duration(duration) {}
    float Duration;
};

/// A started routine. Waiting on it ends when the routine has ended, failed or been stopped.
/// The handle does not hold the routine's frame, so the routine's own object may keep it.
class RoutineHandle {
public:
    /// The handle of no routine, which counts as done.
    RoutineHandle() = default;

    /// A handle for a routine that is about to be given to the scheduler.
    static RoutineHandle Create() {
        RoutineHandle handle;
        handle._isDone = std::make_shared<bool>(false);
        return handle;
    }

    bool IsDone() const { return !_isDone || *_isDone; }

    /// Keeps the routine from being resumed. One that stops itself runs on to its next wait.
    void Stop() const {
        if (_isDone) *_isDone = true;
    }

private:
    std::shared_ptr<bool> _isDone;
};

/// Work that the world does between frames, such as loading a scene. Waiting on it ends when the
/// work is done, and throws in the waiting routine what the work threw.
class Operation {
public:
    bool IsDone() const { return _state->IsDone; }
    const std::exception_ptr& Error() const { return _state->Error; }
    void Complete(std::exception_ptr error = nullptr) const { *_state = {true, std::move(error)}; }

private:
    struct State {
        bool IsDone = false;
        std::exception_ptr Error;
    };

    std::shared_ptr<State> _state = std::make_shared<State>();
};

} // namespace ovelin::engine
