#pragma once

#include <cstdint>

#include "engine/core/disposable.h"
#include "engine/core/routines/routine.h"

namespace ovelin::foundation {

/// A first-come-first-served lock for routines: each contender draws a ticket and enters when all
/// before it have released. Every `Wait` needs its `Release`.
class EnumeratorLock final : public Shared, public IDisposable {
public:
    /// Joins the queue within this call. The result ends when the caller holds the lock.
    Routine Wait();
    /// Lets the next contender in at its next step. Does nothing when the lock is free.
    void Release();
    void Dispose() override { Release(); }

    /// Whether anybody holds the lock or waits for it.
    bool IsTaken() const { return _nowServing != _nextTicket; }

private:
    Routine WaitForTurn(std::uint64_t ticket);

    std::uint64_t _nextTicket = 0;
    std::uint64_t _nowServing = 0;
};

} // namespace ovelin::foundation
