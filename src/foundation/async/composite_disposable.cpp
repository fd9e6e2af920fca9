#include "foundation/async/composite_disposable.h"

#include <algorithm>

#include "foundation/async/disposable.h"

namespace ovelin::foundation {

void CompositeDisposable::Add(DisposablePtr disposable) {
    _disposables.push_back(std::move(disposable));
}

void CompositeDisposable::Add(std::function<void()> disposeAction) {
    Add(MakeDisposable(std::move(disposeAction)));
}

void CompositeDisposable::Remove(const DisposablePtr& disposable) {
    const auto found = std::ranges::find(_disposables, disposable);
    if (found != _disposables.end()) _disposables.erase(found);
}

void CompositeDisposable::Dispose() {
    if (_isDisposed) return;
    for (const DisposablePtr& disposable : std::vector(_disposables)) disposable->Dispose();
    _isDisposed = true;

    // The entries still count, but must not keep alive what they captured: often their own owner.
    const auto ended = std::exchange(_disposables, std::vector(Count(), Disposable<>::Empty()));
}

} // namespace ovelin::foundation
