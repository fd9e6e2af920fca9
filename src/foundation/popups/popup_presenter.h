#pragma once

#include <concepts>
#include <functional>
#include <memory>
#include <string>

#include "foundation/async/wait_token_source.h"
#include "foundation/popups/one_button_popup.h"
#include "foundation/popups/two_buttons_popup.h"
#include "foundation/screens/view_model_factory.h"

namespace ovelin::foundation {

/// Opens the popups of a scope, each at once and above those that are open.
/// Every `Show` gives a source that stays locked until the popup is closed.
class PopupPresenter final : public IDisposable {
public:
    using Action = std::function<void()>;

    PopupPresenter(std::shared_ptr<OneButtonPopupFactory> oneButtonPopupFactory,
                   std::shared_ptr<TwoButtonsPopupFactory> twoButtonsPopupFactory,
                   std::shared_ptr<ViewModelFactory> viewModelFactory)
        : _oneButtonPopupFactory(std::move(oneButtonPopupFactory)),
          _twoButtonsPopupFactory(std::move(twoButtonsPopupFactory)),
          _viewModelFactory(std::move(viewModelFactory)) {}

    /// An action may be empty.
    std::shared_ptr<WaitTokenSource<>> Show(std::string title, std::string buttonTitle,
                                            Action buttonAction);
    std::shared_ptr<WaitTokenSource<>> Show(std::string title, std::string leftButtonTitle,
                                            Action leftButtonAction, std::string rightButtonTitle,
                                            Action rightButtonAction);

    /// Shows a registered popup. The result is its view model, disposed by then.
    template <std::derived_from<IPopupViewModel> T>
    std::shared_ptr<WaitTokenSource<std::shared_ptr<T>>> Show() {
        auto source = std::make_shared<WaitTokenSource<std::shared_ptr<T>>>();
        const auto made = _viewModelFactory->Create<T>();
        Watch(*made->Value, made, [source, popup = made->Value] { source->Release(popup); });
        return source;
    }

    /// Takes the open popups away unanswered: their sources stay locked.
    void Dispose() override { _lifetime.Dispose(); }

private:
    template <class TPopup>
    std::shared_ptr<WaitTokenSource<>> Present(const std::shared_ptr<TPopup>& popup);
    void Watch(IPopupViewModel& popup, const DisposablePtr& popupLifetime, Action release);

    std::shared_ptr<OneButtonPopupFactory> _oneButtonPopupFactory;
    std::shared_ptr<TwoButtonsPopupFactory> _twoButtonsPopupFactory;
    std::shared_ptr<ViewModelFactory> _viewModelFactory;
    CompositeDisposable _lifetime;
};

} // namespace ovelin::foundation
