/*
 * Passes actions from other threads to the owning thread through a list guarded by one mutex.
 * Update takes the whole list, runs it without the lock and then signals. Waiters compare two
 * counters, batches taken and batches run, to tell whether the batch that concerns them is over.
 */
#include "foundation/async/invoke_pump.h"

#include <utility>

#include "engine/core/error.h"
#include "engine/core/log.h"

namespace ovelin::foundation {

void InvokePump::BeginInvoke(Action action) {
    const std::scoped_lock lock(_invokeLock);
    RequireOpen();
    Enqueue(std::move(action));
}

void InvokePump::Invoke(Action action) {
    std::unique_lock lock(_invokeLock);
    RequireOpen();
    RequireOtherThread();
    Enqueue(std::move(action));
    WaitForNextBatch(lock, std::nullopt);
}

bool InvokePump::WaitOne(std::optional<std::chrono::milliseconds> timeout) {
    std::unique_lock lock(_invokeLock);
    RequireOpen();
    RequireOtherThread();
    return WaitForNextBatch(lock, timeout);
}

void InvokePump::Update() {
    std::unique_lock lock(_invokeLock);
    if (_isClosed) return;
    if (InvokeRequired()) {
        throw InvalidOperationError(
            "InvokePump.Update can only be updated on the thread that was designated its owner.");
    }
    // Actions queued from here on, even by this batch, land in the fresh list and run in the next
    // Update.
    const std::vector<Action> batch = std::exchange(_invoking, {});
    ++_batchesTaken;
    // An action may itself call BeginInvoke, which would deadlock if the mutex were still held.
    lock.unlock();

    for (const Action& action : batch) {
        try {
            action();
        } catch (...) {
            Log(LogLevel::Error, Describe(std::current_exception()));
        }
    }

    lock.lock();
    // An empty batch counts too, so WaitOne returns after an Update that had nothing to run.
    ++_batchesRun;
    _batchEnded.notify_all();
}

void InvokePump::Close() {
    const std::scoped_lock lock(_invokeLock);
    _isClosed = true;
    _batchEnded.notify_all();
}

void InvokePump::Enqueue(Action action) {
    if (!action) throw std::invalid_argument("Missing argument: action");
    _invoking.push_back(std::move(action));
}

bool InvokePump::WaitForNextBatch(std::unique_lock<std::mutex>& lock,
                                  std::optional<std::chrono::milliseconds> timeout) {
    // The lock has been held since the action was queued, so that action is in the next batch to
    // be taken. With 3 taken and the third still running this gives 4, and the end of the third
    // releases nobody who queued meanwhile.
    const std::uint64_t batch = _batchesTaken + 1;
    const auto isOver = [&] { return _batchesRun >= batch || _isClosed; };
    if (timeout) _batchEnded.wait_for(lock, *timeout, isOver);
    else _batchEnded.wait(lock, isOver);

    // A finished batch counts as success even if the pump was closed in the meantime.
    if (_batchesRun >= batch) return true;
    RequireOpen();
    return false;
}

void InvokePump::RequireOpen() const {
    if (_isClosed) throw InvalidOperationError("InvokePump has been closed.");
}

void InvokePump::RequireOtherThread() const {
    if (InvokeRequired()) return;
    throw InvalidOperationError(
        "Never call WaitOne on an InvokePump from the thread that owns it, this will freeze that "
        "thread indefinitely.");
}

} // namespace ovelin::foundation
