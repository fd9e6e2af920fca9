/*
 * Drives the lobby while it is on screen. AttachToView builds the panel and the voter, wires the
 * Back button and starts to follow the connection. GoBack returns to the previous screen, while
 * LeaveForMainMenu waits for the scene loader and then loads another scene; both switch
 * multiplayer off first. When the connection is lost, OnDisconnectedFromServer offers these two
 * ways out in a popup.
 */
#include "multiplayer/lobby_screen/lobby_screen.h"

#include "campaign/loading/scene_loader.h"
#include "foundation/async/global_runner.h"
#include "foundation/localization/localization_behaviour.h"
#include "foundation/popups/popup_presenter.h"
#include "foundation/screens/screen_navigator.h"
#include "multiplayer/connection/peer.h"
#include "multiplayer/connection/private_host_pin.h"
#include "multiplayer/lobby_screen/connected_players_panel.h"
#include "multiplayer/lobby_screen/multiplayer_level_voter.h"

namespace ovelin::multiplayer {

LobbyScreen::LobbyScreen(const std::shared_ptr<const foundation::ViewData>& viewData,
                         std::shared_ptr<Peer> peer,
                         std::shared_ptr<foundation::PopupPresenter> popupPresenter,
                         std::shared_ptr<campaign::SwitchOffMultiplayer> switchOffMultiplayer,
                         std::shared_ptr<foundation::ScreenNavigator> screenNavigator,
                         std::shared_ptr<const PrivateHostPin> privateHostPin,
                         std::shared_ptr<ConnectedPlayersPanelFactory> connectedPlayersPanelFactory,
                         std::shared_ptr<MultiplayerLevelVoterFactory> multipalyerLevelVoterFactory,
                         std::shared_ptr<const MultiplayerScope> multiplayerScope,
                         std::shared_ptr<campaign::SceneLoader> sceneLoader,
                         std::shared_ptr<foundation::LocalizationBehaviour> localization)
    : ViewModel(viewData),
      _peer(std::move(peer)),
      _popupPresenter(std::move(popupPresenter)),
      _switchOffMultiplayer(std::move(switchOffMultiplayer)),
      _screenNavigator(std::move(screenNavigator)),
      _privateHostPin(std::move(privateHostPin)),
      _connectedPlayersPanelFactory(std::move(connectedPlayersPanelFactory)),
      _multipalyerLevelVoterFactory(std::move(multipalyerLevelVoterFactory)),
      _multiplayerScope(std::move(multiplayerScope)),
      _sceneLoader(std::move(sceneLoader)),
      _localization(std::move(localization)) {}

// Called through the connection handler, or directly by AttachToView when the host is found to be
// gone. The first button leads to LeaveForMainMenu, the second to GoBack; the reason is not shown.
void LobbyScreen::OnDisconnectedFromServer(const std::string& /*reason*/) {
    const auto& texts = *_localization->Localization();
    // Both callbacks own a share of the screen, so it still exists when a button is pressed.
    const auto self = Share(*this);
    _popupPresenter->Show(
        texts.Lobby_OwnerGone, texts.Lobby_ToMainMenu,
        [self] { foundation::StartCoroutineGlobal(self->LeaveForMainMenu()); },
        texts.Lobby_StartAgain, [self] { self->GoBack(); });
}

void LobbyScreen::AttachToView() {
    // The two factories run here and not in the constructor, because what they build needs the
    // lobby's view.
    _lifetime.Add((*_connectedPlayersPanelFactory)());
    _lifetime.Add((*_multipalyerLevelVoterFactory)());
    if (_peer->IsHost()) View->SelfPinLabel->SetText(std::to_string(_privateHostPin->Value()));
    BindClick(
        *View->BackButton, [this] { GoBack(); }, {}, [this] { return _sceneLoader->IsLoading(); });
    HideHostControlForClient();

    // Only now is there a screen for the popup to cover, and the host may have gone meanwhile.
    _lifetime.Add(_peer->AddClientConnectionHandler(Share(*this)));
    // A client that is active but sees no other peer has lost its host: zero ids bring up the
    // popup, one id does not. The handler is added before this check, so a departure in between is
    // not missed.
    if (!_peer->IsHost() && _peer->IsActive() && _peer->OtherPeerIds().empty())
        OnDisconnectedFromServer("");
}

void LobbyScreen::HideHostControlForClient() const {
    for (const HostControl* control : ViewObject().GetComponentsInChildren<HostControl>()) {
        // A control for any scope passes in each lobby; one made for a different scope stays
        // hidden even from the host.
        const bool applies = control->Scope == MultiplayerScopeType::Any ||
                             control->Scope == _multiplayerScope->Value;
        control->Object().SetActive(_peer->IsHost() && applies);
    }
}

void LobbyScreen::GoBack() const {
    (*_switchOffMultiplayer)();
    _screenNavigator->NavigateBack();
}

// Spreads over frames: multiplayer goes off at once, then the loader is asked once a frame, so
// that LoadLab does not cut into a load already under way.
Routine LobbyScreen::LeaveForMainMenu() {
    (*_switchOffMultiplayer)();
    while (_sceneLoader->IsLoading()) WAIT(NextFrame());
    _sceneLoader->LoadLab(/*withCollapse=*/true);
}

} // namespace ovelin::multiplayer
