/*
 * Reacts to the two ways a network match can stop: the game ends, or the others are gone. The end
 * of the game leads straight to the game over menu, while a lost connection starts a routine that
 * waits for loading to finish and then shows a popup with a way back to the lab. Disposing ends
 * both the routine and the subscriptions.
 */
#include "multiplayer/network_match/multiplayer_match_driver.h"

#include "campaign/loading/scene_loader.h"
#include "foundation/async/global_runner.h"
#include "foundation/localization/localization_behaviour.h"
#include "foundation/popups/popup_presenter.h"
#include "foundation/screens/screen_navigator.h"
#include "match/screens/pause/pause_button.h"
#include "match/screens/pause/sp_pause_menu.h"
#include "multiplayer/connection/peer.h"
#include "multiplayer/messages/network_message_receiver.h"
#include "multiplayer/network_match/multiplayer_game_over_menu.h"
#include "multiplayer/peers/quil_host.h"
#include "rules/game/game.h"

namespace ovelin::multiplayer {

using Mode = foundation::ScreenNavigator::Mode;

MultiplayerMatchDriver::MultiplayerMatchDriver(
    std::shared_ptr<foundation::ScreenNavigator> screenNavigator,
    std::shared_ptr<rules::IGame> game, std::shared_ptr<Peer> peer,
    std::shared_ptr<foundation::PopupPresenter> popupPresenter,
    std::shared_ptr<campaign::SceneLoader> sceneLoader,
    std::shared_ptr<NetworkMessageReceiver> receiver,
    std::shared_ptr<match::PauseButton> pauseButton,
    std::shared_ptr<foundation::LocalizationBehaviour> localization)
    : _screenNavigator(std::move(screenNavigator)),
      _game(std::move(game)),
      _peer(std::move(peer)),
      _popupPresenter(std::move(popupPresenter)),
      _sceneLoader(std::move(sceneLoader)),
      _receiver(std::move(receiver)),
      _pauseButton(std::move(pauseButton)),
      _localization(std::move(localization)) {}

void MultiplayerMatchDriver::Initialize() {
    _lifetime.Add(_game->GameOver().Subscribe([this] { OnGameOver(); }));
    _lifetime.Add(_peer->AddClientConnectionHandler(Share(*this)));
    _lifetime.Add(_peer->AddHostConnectionHandler(Share(*this)));
    // A faster peer may vote before the game over menu is open here, and the handlers are
    // registered only there, so these messages are held until then.
    _lifetime.Add(_receiver->Hold(NetworkMessageType::ProposeRematchAfterGameOver));
    _lifetime.Add(_receiver->Hold(NetworkMessageType::ProposeSelectLevelAfterGameOver));
}

void MultiplayerMatchDriver::Pause() const {
    _screenNavigator->NavigateTo<match::SpPauseMenu>(Mode::DestroyPrevious);
}

void MultiplayerMatchDriver::Dispose() {
    // The routine runs globally and reads this object's members, so it must not go on after them.
    _offer.Stop();
    _lifetime.Dispose();
}

void MultiplayerMatchDriver::OnDisconnectedFromServer(const std::string& /*reason*/) {
    _offer = foundation::StartCoroutineGlobal(
        OfferToQuit(_localization->Localization()->Multiplayer_OwnerGone));
}

void MultiplayerMatchDriver::OnPlayerDiscconected(QuilHost& host,
                                                  const IRemotePlayer& /*remotePlayer*/,
                                                  const std::string& /*reason*/) {
    // When one of two clients leaves, the match goes on with the other.
    if (host.ConnectedPlayersCount() > 0) return;
    _offer = foundation::StartCoroutineGlobal(
        OfferToQuit(_localization->Localization()->Multiplayer_AllDisconnected));
}

void MultiplayerMatchDriver::OnGameOver() const {
    // A peer's move can end the game while this device is paused, so the pause is lifted before
    // the menu takes over the screen.
    _pauseButton->Resume();
    _screenNavigator->NavigateTo<MultiplayerGameOverMenu>(Mode::DestroyPrevious);
}

// `reason` is taken by value because the routine can outlive the call that starts it.
Routine MultiplayerMatchDriver::OfferToQuit(std::string reason) {
    // The loader would drop the answer while it is busy.
    while (_sceneLoader->IsLoading()) WAIT(NextFrame());
    // The button's action keeps the loader itself, not this object, which may be gone when it is
    // pressed.
    _popupPresenter->Show(std::move(reason), _localization->Localization()->Multiplayer_QuitMatch,
                          [loader = _sceneLoader] { loader->LoadLab(/*withCollapse=*/true); });
}

} // namespace ovelin::multiplayer
