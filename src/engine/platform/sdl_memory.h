#pragma once

#include <memory>

#include "engine/core/namespace.h"

namespace ovelin::engine {

struct SdlFree {
    void operator()(void* memory) const;
};

/// Owns what SDL allocated for its caller.
template <class T>
using SdlMemory = std::unique_ptr<T, SdlFree>;

} // namespace ovelin::engine
