#pragma once

#include <functional>
#include <memory>
#include <typeinfo>

#include "engine/container/initializable.h"
#include "engine/core/disposable.h"

namespace ovelin::engine {

class Scope;

/// How a scope gets one service. Unless told otherwise, it makes a new one for every request,
/// which belongs to the scope that was asked.
class Registration {
public:
    /// A service, seen also as what its scope has to start and to end.
    struct Product {
        std::shared_ptr<void> Service;
        IInitializable* Initializable = nullptr;
        DisposablePtr Disposable;
    };

    Registration(const std::type_info& service, std::function<Product(Scope&)> make)
        : _service(&service), _make(std::move(make)) {}

    /// One instance, made at the first request, serves the registering scope and all below it.
    /// It belongs to that scope, and takes what it needs from there.
    Registration& SingleInstance() {
        _isSingle = true;
        return *this;
    }

    /// The service is somebody else's: the scope neither initialises nor disposes it.
    Registration& ExternallyOwned() {
        _isOwned = false;
        return *this;
    }

private:
    friend class Scope;

    const std::type_info* _service;
    std::function<Product(Scope&)> _make;
    bool _isSingle = false;
    bool _isOwned = true;
};

} // namespace ovelin::engine
