#pragma once

#include <coroutine>
#include <exception>
#include <utility>
#include <variant>

#include "engine/core/memory/pool.h"
#include "engine/core/routines/routine_parameters.h"
#include "engine/core/routines/waits.h"

/// Suspends a routine until `NextFrame()`, `EndOfFrame()`, `Seconds(s)`, a `RoutineHandle`, an
/// `Operation` or a nested `Routine` lets it go on. What a nested routine throws is thrown here.
///
/// This is the only way to wait: g++ 12 miscompiles aggregates, capturing lambdas and `?:` inside
/// the operand of `co_await`, so the operand has to be a named local.
#define WAIT(...)                         \
    do {                                  \
        auto waitOperand = (__VA_ARGS__); \
        co_await waitOperand;             \
    } while (false)

namespace ovelin::engine {

class Routine;
namespace detail {
class PromiseBase;
}

/// What a routine waits for at the end of a step.
using Yield = std::variant<NextFrame, EndOfFrame, Seconds, RoutineHandle, Operation, Routine>;

/// A procedure that takes time: a coroutine that does nothing until it is stepped.
///
/// A routine keeps alive its own object and every other `Shared` or `Counted` object that it takes
/// by reference. All its other parameters must be values; a lambda cannot be a routine.
class [[nodiscard]] Routine {
public:
    /// The routine that does nothing. It costs no allocation, and waiting on it does not suspend.
    Routine() = default;
    Routine(Routine&& other) noexcept : _promise(std::exchange(other._promise, nullptr)) {}
    Routine& operator=(Routine other) noexcept {
        std::swap(_promise, other._promise);
        return *this;
    }
    ~Routine() {
        if (_promise) Abandon();
    }

    bool HasEnded() const { return _promise == nullptr; }

    /// Runs to the next wait, whatever the last one was. False when the routine has ended, now or
    /// before. What the routine throws ends it and comes out of this call.
    bool Step();

    /// What the last step waits for. The routine must not have ended.
    Yield& Current();

    /// The routine that the last step waits for, if it waits for one.
    Routine* Nested();

    /// Makes the current wait throw `error` inside the routine at its next step.
    void FailWait(std::exception_ptr error);

private:
    friend class detail::PromiseBase;

    explicit Routine(detail::PromiseBase& promise) : _promise(&promise) {}
    void Abandon() noexcept;
    [[noreturn]] void EndWithError();

    detail::PromiseBase* _promise = nullptr;
};

namespace detail {

class PromiseBase : public Pooled {
public:
    struct Awaiter {
        bool await_ready() const { return IsReady; }
        void await_suspend(std::coroutine_handle<>) const {}
        void await_resume() const {
            if (Promise->_error) Promise->ThrowError();
        }

        PromiseBase* Promise;
        bool IsReady;
    };

    std::suspend_always initial_suspend() const noexcept { return {}; }
    std::suspend_always final_suspend() const noexcept { return {}; }
    void return_void() const {}
    void unhandled_exception() { _error = std::current_exception(); }

    Awaiter await_transform(Routine& nested) {
        if (nested.HasEnded()) return {this, true};
        _current.emplace<Routine>(std::move(nested));
        return {this, false};
    }

    template <class Wait>
    Awaiter await_transform(Wait& wait) {
        _current = std::move(wait);
        return {this, false};
    }

    /// Use `WAIT`.
    template <class Wait>
    void await_transform(const Wait&&) = delete;

protected:
    Routine Attach(std::coroutine_handle<> frame) {
        _frame = frame;
        return Routine(*this);
    }

private:
    friend class engine::Routine;

    [[noreturn]] void ThrowError();

    std::coroutine_handle<> _frame;
    Yield _current;
    // On its way in from a failed wait, or on its way out of the failed routine.
    std::exception_ptr _error;
};

template <class Indices, class... Parameters>
class Promise;

template <std::size_t... Index, class... Parameters>
class Promise<std::index_sequence<Index...>, Parameters...> : public PromiseBase,
                                                              Pin<Index, Parameters>... {
public:
    // There is no other constructor for the compiler to fall back on, so a routine that would pin
    // nothing does not compile. On g++ 12 only forwarding references match the routine's object.
    template <class... Arguments>
    explicit Promise(Arguments&&... arguments) : Pin<Index, Parameters>(arguments)... {}

    Routine get_return_object() {
        return Attach(std::coroutine_handle<Promise>::from_promise(*this));
    }
};

} // namespace detail

inline bool Routine::Step() {
    if (!_promise) return false;
    const std::coroutine_handle<> frame = _promise->_frame;
    frame.resume();
    if (!frame.done()) return true;
    if (_promise->_error) EndWithError();
    _promise = nullptr;
    frame.destroy();
    return false;
}

inline Yield& Routine::Current() {
    return _promise->_current;
}

inline Routine* Routine::Nested() {
    return _promise ? std::get_if<Routine>(&_promise->_current) : nullptr;
}

inline void Routine::FailWait(std::exception_ptr error) {
    _promise->_error = std::move(error);
}

} // namespace ovelin::engine

template <class... Parameters>
struct std::coroutine_traits<ovelin::engine::Routine, Parameters...> {
    static_assert((ovelin::engine::detail::SafeParameter<Parameters> && ...),
                  "A routine outlives its caller: it takes values, or references to Shared or "
                  "Counted objects, and is neither a lambda nor a member of any other class");

    using promise_type =
        ovelin::engine::detail::Promise<std::index_sequence_for<Parameters...>, Parameters...>;
};
