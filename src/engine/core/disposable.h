#pragma once

#include <memory>

#include "engine/core/namespace.h"

namespace ovelin::engine {

/// Something whose work can be ended. `Dispose` ends the work; the destructor only frees memory,
/// and may come much later if a routine still pins the object.
class IDisposable {
public:
    virtual ~IDisposable() = default;
    virtual void Dispose() = 0;
};

using DisposablePtr = std::shared_ptr<IDisposable>;

} // namespace ovelin::engine
