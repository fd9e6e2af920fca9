#pragma once

#include <concepts>
#include <functional>
#include <utility>
#include <vector>

#include "engine/core/routines/routine.h"

/// Ways to make one routine of several.
namespace ovelin::foundation::MultipleEnumerators {

/// Starts every routine on the application-wide runner within this call, whether or not the result
/// is ever stepped. The result ends when each has ended, failed or been stopped.
Routine WhenAll(std::vector<Routine> routines);

/// Steps all routines in lock-step until none is left. Only the wait of the last one that advanced
/// is honoured: the others' waits and nested routines are dropped.
Routine Combine(std::vector<Routine> routines);

Routine Then(Routine first, Routine next);
Routine Then(Routine first, std::function<void()> action);

template <std::same_as<Routine>... Routines>
std::vector<Routine> ListOf(Routines... routines) {
    std::vector<Routine> list;
    (list.push_back(std::move(routines)), ...);
    return list;
}

template <std::same_as<Routine>... Routines>
Routine WhenAllParams(Routines... routines) {
    return WhenAll(ListOf(std::move(routines)...));
}

template <std::same_as<Routine>... Routines>
Routine Combine(Routines... routines) {
    return Combine(ListOf(std::move(routines)...));
}

} // namespace ovelin::foundation::MultipleEnumerators
