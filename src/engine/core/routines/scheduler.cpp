#include "engine/core/routines/scheduler.h"

#include <algorithm>

#include "engine/core/error.h"
#include "engine/core/log.h"

namespace ovelin::engine {
namespace {

bool IsCompleted(const Yield& wait) {
    if (const auto* handle = std::get_if<RoutineHandle>(&wait)) return handle->IsDone();
    if (const auto* operation = std::get_if<Operation>(&wait)) return operation->IsDone();
    return false;
}

/// Steps the innermost nested routine, and the outer ones as the inner end, up to a real wait.
/// Gives that wait, or nothing when `routine` has ended or `handle` was stopped meanwhile.
const Yield* Advance(Routine& routine, const RoutineHandle& handle) {
    while (!routine.HasEnded()) {
        if (Routine* nested = routine.Nested()) {
            try {
                if (const Yield* wait = Advance(*nested, handle)) return wait;
            } catch (...) {
                if (handle.IsDone()) throw;
                routine.FailWait(std::current_exception());
            }
        } else if (const auto* operation = std::get_if<Operation>(&routine.Current())) {
            routine.FailWait(operation->Error());
        }

        if (handle.IsDone() || !routine.Step()) break;
        if (!routine.Nested() && !IsCompleted(routine.Current())) return &routine.Current();
    }
    return nullptr;
}

} // namespace

struct Scheduler::Task {
    Routine Body;
    RoutineHandle Handle;
    /// Points into `Body`; nothing while the task is being stepped.
    const Yield* Wait = nullptr;
    Clock WaitingSince;
    std::int64_t EndsOfFramesSeen = 0;
};

Scheduler::Scheduler(const Clock& clock) : _clock(clock) {}

Scheduler::~Scheduler() {
    Clear();
}

RoutineHandle Scheduler::Start(Routine routine, RoutineHandle handle) {
    Resume(*_tasks.emplace_back(std::make_unique<Task>(Task{std::move(routine), handle})));
    return handle;
}

void Scheduler::RunFrame() {
    Run(Pass::Frame);
}

void Scheduler::RunEndOfFrame() {
    ++_endsOfFrames;
    Run(Pass::EndOfFrame);
}

void Scheduler::Sweep() {
    // Set aside first: freeing a frame runs destructors, which may start routines.
    std::vector<std::unique_ptr<Task>> done;
    for (auto& task : _tasks) {
        if (task->Handle.IsDone()) done.push_back(std::move(task));
    }
    std::erase(_tasks, nullptr);
}

void Scheduler::Clear() {
    while (!_tasks.empty()) {
        for (const auto& task : _tasks) task->Handle.Stop();
        Sweep();
    }
}

std::size_t Scheduler::RunningCount() const {
    return std::count_if(_tasks.begin(), _tasks.end(),
                         [](const auto& task) { return !task->Handle.IsDone(); });
}

void Scheduler::Run(Pass pass) {
    // Whoever waits for a routine goes on in the frame in which it ends, however long the chain.
    bool resumedAny = ResumeDue(pass);
    while (resumedAny) resumedAny = ResumeDue(Pass::Completions);
    Sweep();
}

bool Scheduler::ResumeDue(Pass pass) {
    bool resumedAny = false;
    // By index, since a step may start more routines.
    for (std::size_t i = 0, count = _tasks.size(); i < count; ++i) {
        if (!IsDue(*_tasks[i], pass)) continue;
        Resume(*_tasks[i]);
        resumedAny = true;
    }
    return resumedAny;
}

bool Scheduler::IsDue(const Task& task, Pass pass) const {
    if (!task.Wait || task.Handle.IsDone()) return false;
    const Yield& wait = *task.Wait;

    if (std::holds_alternative<EndOfFrame>(wait)) {
        return pass == Pass::EndOfFrame && _endsOfFrames > task.EndsOfFramesSeen;
    }
    const bool isLaterFrame = pass == Pass::Frame && _clock.Frame > task.WaitingSince.Frame;
    if (std::holds_alternative<NextFrame>(wait)) return isLaterFrame;
    if (const auto* seconds = std::get_if<Seconds>(&wait)) {
        return isLaterFrame && _clock.HasReached(task.WaitingSince.Time + seconds->Duration);
    }
    return IsCompleted(wait);
}

void Scheduler::Resume(Task& task) const {
    task.Wait = nullptr;
    try {
        task.Wait = Advance(task.Body, task.Handle);
    } catch (...) {
        LogError("A routine failed: {}", Describe(std::current_exception()));
    }
    if (!task.Wait) task.Handle.Stop();
    task.WaitingSince = _clock;
    task.EndsOfFramesSeen = _endsOfFrames;
}

} // namespace ovelin::engine
