#include "engine/core/memory/pool.h"

#include <utility>

namespace ovelin::engine {

/// Gives a thread's free blocks back when the thread ends.
struct Pooled::Closer {
    Closer() { Lists.IsOpen = true; }
    ~Closer() {
        Lists.IsOpen = false;
        for (Block*& first : Lists.First) {
            while (first) FreeBlock(std::exchange(first, first->Next));
        }
    }
};

void* Pooled::AllocateBlock(std::size_t sizeClass) {
    static thread_local const Closer closer;
    return ::operator new(sizeClass* Granularity);
}

void Pooled::FreeBlock(void* memory) {
    ::operator delete(memory);
}

} // namespace ovelin::engine
