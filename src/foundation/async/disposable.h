#pragma once

#include <functional>
#include <memory>
#include <utility>

#include "engine/core/disposable.h"

namespace ovelin::foundation {

template <class T = void>
class Disposable;

/// Runs an action every time it is disposed.
template <>
class Disposable<void> final : public IDisposable {
public:
    explicit Disposable(std::function<void()> disposeAction)
        : _disposeAction(std::move(disposeAction)) {}

    /// What to hand out when there is nothing to undo: one shared instance, disposable at will.
    static const DisposablePtr& Empty() {
        static const DisposablePtr empty = std::make_shared<Disposable>([] {});
        return empty;
    }

    void Dispose() override { _disposeAction(); }

private:
    std::function<void()> _disposeAction;
};

inline DisposablePtr MakeDisposable(std::function<void()> disposeAction) {
    return std::make_shared<Disposable<>>(std::move(disposeAction));
}

/// An object paired with what ends its life, as a rule its scope. Every `Dispose` is passed on.
template <class T>
class Disposable final : public IDisposable {
public:
    Disposable(std::shared_ptr<T> value, DisposablePtr disposable)
        : Value(std::move(value)), _disposable(std::move(disposable)) {}
    Disposable(std::shared_ptr<T> value, std::function<void()> disposeAction)
        : Disposable(std::move(value), MakeDisposable(std::move(disposeAction))) {}

    bool IsDisposed() const { return _isDisposed; }

    void Dispose() override {
        _isDisposed = true;
        // A copy: ending the value's life may free this pair.
        const DisposablePtr disposable = _disposable;
        disposable->Dispose();
    }

    std::shared_ptr<T> Value;

private:
    DisposablePtr _disposable;
    bool _isDisposed = false;
};

} // namespace ovelin::foundation
