#pragma once

#include "engine/core/namespace.h"

namespace ovelin::engine {

class Scope;

/// An object that the container does not construct, such as a component of a scene, and that takes
/// its services afterwards.
class IInjected {
public:
    virtual ~IInjected() = default;
    /// May be called more than once.
    virtual void Inject(Scope& scope) = 0;
};

} // namespace ovelin::engine
