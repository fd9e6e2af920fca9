#pragma once

#include <algorithm>
#include <iterator>
#include <optional>
#include <type_traits>
#include <utility>
#include <vector>

#include <fmt/core.h>

#include "engine/core/error.h"
#include "engine/core/type_name.h"

/// Small operations on collections, and checked casts.
namespace ovelin::foundation::BasicHelpers {

template <class T>
std::vector<T> AsArray(T value) {
    std::vector<T> array;
    array.push_back(std::move(value));
    return array;
}

/// The distinct elements in their order, with `item` among them. Without an item, nothing changes.
template <class T>
std::vector<T> WithItem(std::vector<T> sequence, std::optional<std::type_identity_t<T>> item) {
    if (!item) return sequence;
    sequence.push_back(std::move(*item));
    std::vector<T> distinct;
    for (T& element : sequence) {
        if (std::ranges::find(distinct, element) == distinct.end()) {
            distinct.push_back(std::move(element));
        }
    }
    return distinct;
}

template <class Sequence, class Action>
void ForEach(Sequence&& sequence, Action action) {
    for (auto&& element : sequence) action(element);
}

template <class Set, class Sequence>
void AddRange(Set& set, const Sequence& sequence) {
    set.insert(std::begin(sequence), std::end(sequence));
}

/// Null when the object is not a `T`.
template <class T, class Base>
T* As(Base* object) {
    return dynamic_cast<T*>(object);
}

/// Null for null; throws `InvalidCastError` when the object is not a `T`.
template <class T, class Base>
T* To(Base* object) {
    T* cast = As<T>(object);
    if (object && !cast) {
        throw InvalidCastError(
            fmt::format("{} is not a {}", TypeName(typeid(*object)), TypeName<T>()));
    }
    return cast;
}

template <class T>
std::vector<T> ConditionalConcat(std::vector<T> sequence, const std::vector<T>& second,
                                 bool isApplied) {
    if (isApplied) sequence.insert(sequence.end(), second.begin(), second.end());
    return sequence;
}

template <class T, class Predicate>
std::vector<T> ConditionalWhere(std::vector<T> sequence, Predicate isKept, bool isApplied) {
    if (isApplied)
        std::erase_if(sequence, [&isKept](const T& element) { return !isKept(element); });
    return sequence;
}

} // namespace ovelin::foundation::BasicHelpers
