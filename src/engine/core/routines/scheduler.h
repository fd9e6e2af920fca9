#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/clock.h"
#include "engine/core/routines/routine.h"

namespace ovelin::engine {

/// Steps started routines as their waits allow, in the order they were started.
/// A routine that fails is logged and ends; all others go on.
class Scheduler {
public:
    explicit Scheduler(const Clock& clock);
    ~Scheduler();

    /// Performs the first step at once. The caller supplies the handle, so that it can put it
    /// where that very step may stop it.
    RoutineHandle Start(Routine routine, RoutineHandle handle = RoutineHandle::Create());

    /// Resumes the routines that wait for this frame or for a time that has come.
    void RunFrame();

    /// Resumes the routines that wait for the end of this frame.
    void RunEndOfFrame();

    /// Frees the routines that have been stopped, and with them what they pin.
    void Sweep();

    /// Stops and frees every routine.
    void Clear();

    std::size_t RunningCount() const;

private:
    enum class Pass { Frame, EndOfFrame, Completions };
    struct Task;

    void Run(Pass pass);
    bool ResumeDue(Pass pass);
    bool IsDue(const Task& task, Pass pass) const;
    void Resume(Task& task) const;

    const Clock& _clock;
    std::vector<std::unique_ptr<Task>> _tasks;
    std::int64_t _endsOfFrames = 0;
};

} // namespace ovelin::engine
