#pragma once

#include <concepts>
#include <cstddef>
#include <functional>
#include <initializer_list>
#include <memory>
#include <span>
#include <string_view>
#include <type_traits>

#include "engine/core/memory/counted.h"
#include "engine/core/memory/shared.h"

namespace ovelin::engine {

/// Set to true for the few types that outlive every routine which is handed one, so that routines
/// may take them by reference without a pin. Say why at the place that does so.
template <class T>
inline constexpr bool OutlivesRoutines = false;

namespace detail {

template <class T>
inline constexpr bool IsView = false;
template <class Char, class Traits>
inline constexpr bool IsView<std::basic_string_view<Char, Traits>> = true;
template <class T, std::size_t Extent>
inline constexpr bool IsView<std::span<T, Extent>> = true;
template <class T>
inline constexpr bool IsView<std::initializer_list<T>> = true;
template <class T>
inline constexpr bool IsView<std::reference_wrapper<T>> = true;

template <class Parameter, class Base>
concept ReferenceTo = std::is_lvalue_reference_v<Parameter> &&
                      std::is_convertible_v < std::remove_reference_t<Parameter>
*, const Base* > ;

template <class Parameter>
concept Borrowed =
    std::is_reference_v<Parameter> || std::is_pointer_v<Parameter> || IsView<Parameter>;

/// A parameter that cannot dangle while its routine waits.
template <class Parameter>
concept SafeParameter =
    !Borrowed<Parameter> || ReferenceTo<Parameter, Shared> || ReferenceTo<Parameter, Counted> ||
    OutlivesRoutines<std::remove_cv_t<std::remove_pointer_t<std::remove_reference_t<Parameter>>>>;

/// Keeps the object behind one parameter alive. Values need nothing.
template <std::size_t Index, class Parameter>
struct Pin {
    explicit Pin(const std::remove_reference_t<Parameter>&) {}
};

template <std::size_t Index, ReferenceTo<Shared> Parameter>
struct Pin<Index, Parameter> {
    explicit Pin(const Shared& object) : Owner(object.shared_from_this()) {}
    std::shared_ptr<const Shared> Owner;
};

template <std::size_t Index, ReferenceTo<Counted> Parameter>
struct Pin<Index, Parameter> {
    explicit Pin(const Counted& object) : Owner(object) {}
    Ref<const Counted> Owner;
};

} // namespace detail
} // namespace ovelin::engine
