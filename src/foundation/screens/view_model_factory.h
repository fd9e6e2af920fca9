#pragma once

#include <concepts>
#include <memory>

#include "engine/container/scope.h"
#include "foundation/async/disposable.h"
#include "foundation/async/global_runner.h"
#include "foundation/screens/view_model.h"

namespace ovelin::foundation {

/// Makes each view model in a scope of its own, below the factory's.
class ViewModelFactory {
public:
    explicit ViewModelFactory(std::shared_ptr<Scope> scope) : _scope(std::move(scope)) {}

    /// Resolves a `T`, which has to be registered, and starts loading its view.
    /// Disposing the result disposes the view model and all that was made for it.
    template <std::derived_from<IViewModel> T>
    std::shared_ptr<Disposable<T>> Create() const {
        const std::shared_ptr<Scope> scope = _scope->BeginScope();
        try {
            const std::shared_ptr<T> model = scope->Resolve<T>();
            StartCoroutineGlobal(model->LoadViewAsync());
            return std::make_shared<Disposable<T>>(model, scope);
        } catch (...) {
            scope->Dispose();
            throw;
        }
    }

private:
    std::shared_ptr<Scope> _scope;
};

} // namespace ovelin::foundation
