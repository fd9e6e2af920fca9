/*
 * Checks on request whether the master server can be found, and opens the choice of match if so.
 * Nothing is checked until the button is pressed: the press starts CheckConnection, which waits
 * for the lookup and then shows either the popup or a failure message.
 */
#include "multiplayer/connect_screens/no_connection_screen.h"

#include "foundation/async/global_runner.h"
#include "foundation/localization/localization_behaviour.h"
#include "foundation/popups/popup_presenter.h"
#include "foundation/screens/screen_navigator.h"
#include "multiplayer/connect_screens/select_private_or_public_match.h"
#include "multiplayer/connection/master_server.h"

namespace ovelin::multiplayer {

NoConnectionScreen::NoConnectionScreen(
    const std::shared_ptr<const foundation::ViewData>& viewData,
    std::shared_ptr<foundation::PopupPresenter> popupPresenter,
    std::shared_ptr<foundation::ScreenNavigator> screenNavigator,
    std::shared_ptr<MasterServer> masterServer,
    std::shared_ptr<foundation::LocalizationBehaviour> localization)
    : ViewModel(viewData),
      _popupPresenter(std::move(popupPresenter)),
      _screenNavigator(std::move(screenNavigator)),
      _masterServer(std::move(masterServer)),
      _localization(std::move(localization)) {}

void NoConnectionScreen::AttachToView() {
    BindClick(*View->BackButton, [this] { _screenNavigator->NavigateBack(); });
    BindClick(
        *View->TryAgainButton, [this] { _check = View->StartCoroutine(CheckConnection()); },
        [this] { return !_check.IsDone(); });
}

Routine NoConnectionScreen::CheckConnection() {
    const auto texts = _localization->Localization();
    View->MessageLabel->SetText(texts->Connect_Checking);
    // With no address configured this returns at once and leaves no lookup behind, so the check
    // below fails and the player sees the no-connection text.
    WAIT(_masterServer->LookUp());
    // The player may have gone back during the lookup, and the view must not be touched after
    // that.
    if (IsDisposed()) co_return;

    if (_masterServer->CheckConnection()) {
        View->MessageLabel->SetText(texts->Connect_AllGood);
        // Waiting here keeps _check unfinished while the popup is open, so the button cannot start
        // a second one.
        WAIT(_popupPresenter->Show<SelectPrivateOrPublicMatch>()->Token().WaitHandle());
    } else {
        View->MessageLabel->SetText(texts->Connect_NoConnection);
        View->TryAgainButton->Object().RequireComponentInChildren<Text>().SetText(
            texts->Connect_TryAgain);
    }
}

} // namespace ovelin::multiplayer
