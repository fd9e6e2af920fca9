#pragma once

#include <memory>
#include <utility>

#include "engine/container/scope.h"
#include "foundation/async/global_runner.h"
#include "foundation/screens/view_data.h"

namespace ovelin::foundation {

/// Makes popups from their data for one scope. Each is its caller's to dispose.
template <class TPopup, class TData>
class PopupFactory {
public:
    explicit PopupFactory(std::shared_ptr<Scope> scope) : _scope(std::move(scope)) {}

    /// The popup's view is still loading.
    std::shared_ptr<TPopup> operator()(TData data) const {
        auto popup = std::make_shared<TPopup>(std::move(data), _scope->Resolve<ViewData>());
        StartCoroutineGlobal(popup->LoadViewAsync());
        return popup;
    }

private:
    std::shared_ptr<Scope> _scope;
};

} // namespace ovelin::foundation
