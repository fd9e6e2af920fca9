#pragma once

#include <cstddef>
#include <memory>
#include <type_traits>

#include "engine/container/scope.h"

namespace ovelin::engine {
namespace detail {

/// Stands for any one constructor parameter that is a service.
struct Dependency {
    template <class T>
    operator std::shared_ptr<T>() const { // NOLINT(google-explicit-constructor)
        return From->Resolve<std::remove_const_t<T>>();
    }

    Scope* From;
};

constexpr std::size_t MaxDependencies = 24;

} // namespace detail

/// Makes a `T` from the `given` arguments, followed by a service of `scope` for each further
/// parameter of its constructor. Those are `std::shared_ptr`s, and are resolved from left to right.
template <class T, class... Given>
std::shared_ptr<T> Construct(Scope& scope, Given&&... given) {
    if constexpr (std::is_constructible_v<T, Given...>) {
        // Braces, unlike the arguments of a call, are evaluated in order.
        return std::shared_ptr<T>(new T{std::forward<Given>(given)...});
    } else {
        static_assert(sizeof...(Given) < detail::MaxDependencies,
                      "The class is abstract, or has no constructor that takes only services");
        if constexpr (sizeof...(Given) < detail::MaxDependencies) {
            return Construct<T>(scope, std::forward<Given>(given)..., detail::Dependency{&scope});
        }
    }
}

} // namespace ovelin::engine
