#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <utility>

#include "engine/core/error.h"
#include "engine/core/memory/shared.h"
#include "engine/core/routines/routine.h"

namespace ovelin::multiplayer {

template <class TResult = void>
class WaitTokenSource;
template <class TDependency, class TResult>
class AutoContinuationWaitTokenSource;
template <class TDependency1, class TDependency2, class TResult>
class SemiAutoContinuationWaitTokenSource;

template <class TResult = void>
using WaitTokenSourcePtr = std::shared_ptr<WaitTokenSource<TResult>>;

/// The side of a `WaitTokenSource` that can only wait.
class WaitToken {
public:
    explicit WaitToken(WaitTokenSourcePtr<> source) : _waitTokenSource(std::move(source)) {}

    /// Ticks the source once a frame, and ends at its first step that finds it unlocked.
    Routine WaitHandle() const;

private:
    WaitTokenSourcePtr<> _waitTokenSource;
};

/// An outstanding answer. It is born locked, and unlocks for good when it is released, cancelled,
/// or ticked after its time-out: one that nobody waits on never expires.
///
/// Not `foundation::WaitTokenSource`, which begins unlocked and may be locked again: this family,
/// with its time-outs and continuations, serves the talks with the master server alone.
template <>
class WaitTokenSource<void> : public Shared {
public:
    /// The time-out is in seconds of game time.
    explicit WaitTokenSource(std::optional<float> timeout = std::nullopt);

    bool IsLocked() const { return _isLocked; }
    bool HasResult() const { return _hasResult; }
    WaitToken Token() { return WaitToken(Share(*this)); }

    virtual void Tick();
    void Cancel() { _isLocked = false; }
    /// Counts even after the time-out.
    void Release() {
        _isLocked = false;
        _hasResult = true;
    }

private:
    std::optional<float> _expirationTime;
    bool _isLocked = true;
    bool _hasResult = false;
};

/// An outstanding answer with a value.
template <class TResult>
class WaitTokenSource : public WaitTokenSource<> {
public:
    explicit WaitTokenSource(float timeout) : WaitTokenSource<>(timeout) {}

    void Release(TResult result) {
        _result = std::move(result);
        WaitTokenSource<>::Release();
    }

    /// Empty when the token unlocked without a result. Throws while it is locked.
    const std::optional<TResult>& GetResult() const {
        if (IsLocked()) throw InvalidOperationError("WaitTokenSource is locked");
        return _result;
    }

    /// The two continuations need continuations.h.
    template <class TOutput>
    auto ContinueWithAuto(float timeout, std::function<TOutput(const TResult&)> converter) {
        return std::make_shared<AutoContinuationWaitTokenSource<TResult, TOutput>>(
            timeout, Share(*this), std::move(converter));
    }

    template <class TParameter, class TOutput>
    auto ContinueWithSemiAuto(float timeout,
                              std::function<TOutput(const TResult&, const TParameter&)> converter) {
        return std::make_shared<SemiAutoContinuationWaitTokenSource<TResult, TParameter, TOutput>>(
            timeout, Share(*this), std::move(converter));
    }

private:
    std::optional<TResult> _result;
};

} // namespace ovelin::multiplayer
