/*
 * Opens popups and ties each one's closing to the release of its source and to its disposal. Both
 * `Show` overloads build a popup through a factory and pass it to `Present`, which locks a source
 * and leaves the rest to `Watch`. What is open is held in `_lifetime`, so disposing the presenter
 * reaches it.
 */
#include "foundation/popups/popup_presenter.h"

#include <utility>

namespace ovelin::foundation {

template <class TPopup>
std::shared_ptr<WaitTokenSource<>> PopupPresenter::Present(const std::shared_ptr<TPopup>& popup) {
    auto source = std::make_shared<WaitTokenSource<>>();
    // Locked before anything can close the popup, so that the release always has a lock to undo.
    source->Wait();
    Watch(*popup, popup, [source] { source->Release(); });
    return source;
}

std::shared_ptr<WaitTokenSource<>> PopupPresenter::Show(std::string title, std::string buttonTitle,
                                                        Action buttonAction) {
    return Present((*_oneButtonPopupFactory)(
        {std::move(title), std::move(buttonTitle), std::move(buttonAction)}));
}

std::shared_ptr<WaitTokenSource<>> PopupPresenter::Show(std::string title,
                                                        std::string leftButtonTitle,
                                                        Action leftButtonAction,
                                                        std::string rightButtonTitle,
                                                        Action rightButtonAction) {
    // The data takes both titles first and then both actions, unlike the parameters, which go
    // button by button.
    return Present((*_twoButtonsPopupFactory)(
        {std::move(title), std::move(leftButtonTitle), std::move(rightButtonTitle),
         std::move(leftButtonAction), std::move(rightButtonAction)}));
}

// Takes the popup twice: once for its event, once for what must be disposed, which may be a
// wrapper around it. The handler keeps a bare `this`, so the presenter must not go away before the
// bundle is disposed.
void PopupPresenter::Watch(IPopupViewModel& popup, const DisposablePtr& popupLifetime,
                           Action release) {
    const auto opened = std::make_shared<CompositeDisposable>();
    opened->Add(popup.Closed.Subscribe([this, opened, release = std::move(release)] {
        release();
        // Taken out of `_lifetime` first, so that the presenter does not go on holding popups that
        // are closed.
        _lifetime.Remove(opened);
        opened->Dispose();
    }));
    opened->Add(popupLifetime);
    _lifetime.Add(opened);
}

} // namespace ovelin::foundation
