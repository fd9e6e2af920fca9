#pragma once

#include "engine/core/namespace.h"

namespace ovelin::engine {

/// A service with work that cannot begin in its constructor, such as starting a routine.
/// The scope that makes it calls `Initialize` once, before anyone else gets it.
class IInitializable {
public:
    virtual ~IInitializable() = default;
    virtual void Initialize() = 0;
};

} // namespace ovelin::engine
