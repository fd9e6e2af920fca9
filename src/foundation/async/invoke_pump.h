#pragma once

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

#include "engine/core/disposable.h"

namespace ovelin::foundation {

/// A queue through which other threads hand actions to the thread that made it.
/// Once it is closed, queuing and waiting throw `InvalidOperationError`.
class InvokePump final : public IDisposable {
public:
    using Action = std::function<void()>;

    /// Whether the caller is another thread than the owner.
    bool InvokeRequired() const { return std::this_thread::get_id() != _owner; }

    /// Queues an action and returns at once.
    void BeginInvoke(Action action);
    /// Queues an action and blocks until it has run. Not for the owner.
    void Invoke(Action action);
    /// Blocks until the owner's next `Update` is over; false if `timeout` passes first.
    /// Not for the owner.
    bool WaitOne(std::optional<std::chrono::milliseconds> timeout = std::nullopt);

    /// Runs what is queued, in order. An action that throws is logged. Only for the owner.
    void Update();

    /// Also ends every wait, with the error of a closed pump.
    void Close();
    void Dispose() override { Close(); }

private:
    void Enqueue(Action action);
    bool WaitForNextBatch(std::unique_lock<std::mutex>& lock,
                          std::optional<std::chrono::milliseconds> timeout);
    void RequireOpen() const;
    void RequireOtherThread() const;

    const std::thread::id _owner = std::this_thread::get_id();

    std::mutex _invokeLock;
    std::condition_variable _batchEnded;
    std::vector<Action> _invoking;
    std::uint64_t _batchesTaken = 0;
    std::uint64_t _batchesRun = 0;
    bool _isClosed = false;
};

} // namespace ovelin::foundation
