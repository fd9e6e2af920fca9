#pragma once

#include <span>

#include "engine/core/routines/routine.h"

namespace ovelin::foundation {

/// The one switch between animated and instant play. The caller waits on what either operation
/// returns. Executors have no state, so one of each kind serves every game and thread.
class IExecutor {
public:
    virtual Routine Execute(Routine routine) const = 0;
    /// Takes the routines out of `routines`.
    virtual Routine WhenAll(std::span<Routine> routines) const = 0;

protected:
    ~IExecutor() = default;
};

/// Runs routines frame by frame on the application-wide runner, which logs and ends one that fails.
class CoroutineExecutor final : public IExecutor {
public:
    static const CoroutineExecutor Instance;

    /// Nothing starts until the result is stepped.
    Routine Execute(Routine routine) const override;
    /// All start within the call, side by side.
    Routine WhenAll(std::span<Routine> routines) const override;
};

/// Runs routines to their end within the call, ignoring every wait but for nested routines, and
/// returns the routine that does nothing. Errors reach the caller. It needs no world.
class DefaultExecutor final : public IExecutor {
public:
    static const DefaultExecutor Instance;

    Routine Execute(Routine routine) const override;
    /// One after another.
    Routine WhenAll(std::span<Routine> routines) const override;
};

} // namespace ovelin::foundation

/// The executors are constants.
template <>
inline constexpr bool ovelin::engine::OutlivesRoutines<ovelin::foundation::IExecutor> = true;
