#pragma once

#include <cstddef>
#include <functional>
#include <initializer_list>
#include <vector>

#include "engine/core/disposable.h"

namespace ovelin::foundation {

/// Disposables that end together: the `_lifetime` of whoever subscribes to something.
class CompositeDisposable final : public IDisposable {
public:
    CompositeDisposable() = default;
    CompositeDisposable(std::initializer_list<DisposablePtr> disposables)
        : _disposables(disposables) {}

    /// What is added after `Dispose` is never disposed.
    void Add(DisposablePtr disposable);
    void Add(std::function<void()> disposeAction);
    /// Takes out the first such entry, if any, without disposing it.
    void Remove(const DisposablePtr& disposable);

    std::size_t Count() const { return _disposables.size(); }
    bool IsDisposed() const { return _isDisposed; }

    /// Disposes the entries once, in the order they were added. An entry that throws stops this,
    /// and the composite then does not count as disposed.
    void Dispose() override;

private:
    std::vector<DisposablePtr> _disposables;
    bool _isDisposed = false;
};

} // namespace ovelin::foundation
