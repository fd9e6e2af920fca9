#pragma once

#include <cstddef>
#include <vector>

#include "engine/core/memory/pool.h"

namespace ovelin::engine {

/// Lets a standard container take its memory from the thread's pool.
template <class T>
struct PoolAllocator {
    using value_type = T;

    PoolAllocator() = default;
    template <class U>
    PoolAllocator(const PoolAllocator<U>&) {} // NOLINT(google-explicit-constructor)

    // NOLINTBEGIN(bugprone-sizeof-expression): the elements may well be pointers.
    T* allocate(std::size_t count) {
        return static_cast<T*>(Pooled::operator new(count * sizeof(T)));
    }
    void deallocate(T* memory, std::size_t count) {
        Pooled::operator delete(memory, count * sizeof(T));
    }
    // NOLINTEND(bugprone-sizeof-expression)

    bool operator==(const PoolAllocator&) const = default;
};

/// A vector for lists that are made and dropped by the million.
template <class T>
using PooledVector = std::vector<T, PoolAllocator<T>>;

} // namespace ovelin::engine
