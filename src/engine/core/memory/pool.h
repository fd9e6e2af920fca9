#pragma once

#include <cstddef>
#include <new>

#include "engine/core/namespace.h"

namespace ovelin::engine {

/// A base that serves `new` and `delete` from free lists of the calling thread. A block may be
/// freed on another thread than the one that made it.
class Pooled {
public:
    static void* operator new(std::size_t size) {
        if (!IsPooled(size)) return ::operator new(size);
        Block*& first = Lists.First[SizeClass(size)];
        if (!first) return AllocateBlock(SizeClass(size));
        Block* block = first;
        first = block->Next;
        return block;
    }

    static void operator delete(void* memory, std::size_t size) {
        if (!IsPooled(size) || !Lists.IsOpen) return FreeBlock(memory);
        Block*& first = Lists.First[SizeClass(size)];
        first = ::new (memory) Block{first};
    }

private:
    static constexpr std::size_t Granularity = 32;
#ifdef __SANITIZE_ADDRESS__
    // A recycled block would hide a use after free.
    static constexpr std::size_t LargestBlock = 0;
#else
    static constexpr std::size_t LargestBlock = 8192;
#endif

    struct Block {
        Block* Next;
    };
    // Trivial, so that reaching it costs no check for the thread's first use.
    struct FreeLists {
        Block* First[LargestBlock / Granularity + 1];
        bool IsOpen;
    };
    struct Closer;

    static constexpr bool IsPooled(std::size_t size) {
        return size <= LargestBlock;
    }
    static constexpr std::size_t SizeClass(std::size_t size) {
        return (size + Granularity - 1) / Granularity;
    }
    static void* AllocateBlock(std::size_t sizeClass);
    static void FreeBlock(void* memory);

    static inline constinit thread_local FreeLists Lists{};
};

} // namespace ovelin::engine
