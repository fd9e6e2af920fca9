#pragma once

#include <memory>
#include <utility>

#include "engine/core/error.h"
#include "engine/core/routines/routine.h"

namespace ovelin::foundation {

template <class TResult = void>
class WaitTokenSource;

/// The side of a `WaitTokenSource` that can only wait.
class WaitToken {
public:
    explicit WaitToken(std::shared_ptr<const WaitTokenSource<>> source)
        : _source(std::move(source)) {}

    /// Ends at its first step that finds the source unlocked.
    Routine WaitHandle() const;

private:
    std::shared_ptr<const WaitTokenSource<>> _source;
};

/// A completion flag that routines can wait on. It begins unlocked.
template <>
class WaitTokenSource<void> : public Shared {
public:
    void Wait() { _isLocked = true; }
    void Release() { _isLocked = false; }
    bool IsLocked() const { return _isLocked; }
    WaitToken Token() const { return WaitToken(Share(*this)); }

private:
    bool _isLocked = false;
};

/// A completion flag that carries a result. It begins locked.
template <class TResult>
class WaitTokenSource : public WaitTokenSource<> {
public:
    WaitTokenSource() { Wait(); }

    using WaitTokenSource<>::Release;
    void Release(TResult result) {
        _result = std::move(result);
        Release();
    }

    /// Throws while the source is locked.
    const TResult& GetResult() const {
        if (IsLocked()) throw InvalidOperationError("WaitTokenSource is locked");
        return _result;
    }

private:
    TResult _result{};
};

} // namespace ovelin::foundation
