#pragma once

#include "engine/core/error.h"

namespace ovelin::engine {

class Scope;

/// An object that the container does not construct, such as a component of a scene, and that takes
/// its services afterwards.
class IInjected {
public:
    virtual ~IInjected() = default;

    /// Gives it the services of `scope`. May be called more than once.
    void InjectFrom(Scope& scope) {
        Inject(scope);
        _isInjected = true;
    }
    /// Throws `InvalidOperationError` until it has its services, as when it lies where they are
    /// never given.
    void RequireInjected() const {
        if (!_isInjected) throw InvalidOperationError("it has not been given its services");
    }

protected:
    virtual void Inject(Scope& scope) = 0;

private:
    bool _isInjected = false;
};

} // namespace ovelin::engine
