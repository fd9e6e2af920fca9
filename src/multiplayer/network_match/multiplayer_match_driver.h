/*
 * Links the end of the game and the loss of peers to the screens and popups of a network match.
 * One class follows the connection both as host and as client, so the same object can serve on
 * either kind of device. `Initialize` starts the watching, `Dispose` ends it, and in between the
 * events drive the rest.
 */
#pragma once

#include <memory>
#include <string>

#include "engine/container/initializable.h"
#include "engine/core/memory/shared.h"
#include "engine/core/routines/routine.h"
#include "foundation/async/composite_disposable.h"
#include "multiplayer/connection/connection_followers.h"

namespace ovelin::foundation {
class LocalizationBehaviour;
class PopupPresenter;
class ScreenNavigator;
} // namespace ovelin::foundation

namespace ovelin::rules {
class IGame;
}

namespace ovelin::campaign {
class SceneLoader;
}

namespace ovelin::match {
class PauseButton;
}

namespace ovelin::multiplayer {

class NetworkMessageReceiver;
class Peer;

/// Watches over a match between peers: it keeps newcomers out, tells when there is nobody left to
/// play with, and opens the menu at the end.
class MultiplayerMatchDriver final : public Shared,
                                     public HostConnectionFollower,
                                     public ClientConnectionFollower,
                                     public IInitializable,
                                     public IDisposable {
public:
    MultiplayerMatchDriver(std::shared_ptr<foundation::ScreenNavigator> screenNavigator,
                           std::shared_ptr<rules::IGame> game, std::shared_ptr<Peer> peer,
                           std::shared_ptr<foundation::PopupPresenter> popupPresenter,
                           std::shared_ptr<campaign::SceneLoader> sceneLoader,
                           std::shared_ptr<NetworkMessageReceiver> receiver,
                           std::shared_ptr<match::PauseButton> pauseButton,
                           std::shared_ptr<foundation::LocalizationBehaviour> localization);

    void Initialize() override;
    // Changes only the screen on this device; no message goes to the other peers.
    void Pause() const;
    void Dispose() override;

    void OnDisconnectedFromServer(const std::string& reason) override;
    // The players are made from the peers present at that time, so a later one would have no place
    // in the chain.
    bool CanPlayerConnect(QuilHost& /*host*/, const IRemotePlayer& /*remotePlayer*/) override {
        return false;
    }
    // Offers to quit only when nobody is connected to the host any more.
    void OnPlayerDiscconected(QuilHost& host, const IRemotePlayer& remotePlayer,
                              const std::string& reason) override;

private:
    void OnGameOver() const;
    // Ends once the popup is shown, without waiting for the answer.
    Routine OfferToQuit(std::string reason);

    foundation::CompositeDisposable _lifetime;
    std::shared_ptr<foundation::ScreenNavigator> _screenNavigator;
    std::shared_ptr<rules::IGame> _game;
    std::shared_ptr<Peer> _peer;
    std::shared_ptr<foundation::PopupPresenter> _popupPresenter;
    std::shared_ptr<campaign::SceneLoader> _sceneLoader;
    std::shared_ptr<NetworkMessageReceiver> _receiver;
    std::shared_ptr<match::PauseButton> _pauseButton;
    std::shared_ptr<foundation::LocalizationBehaviour> _localization;
    // Kept so that `Dispose` can stop an offer still waiting for the loader.
    RoutineHandle _offer;
};

} // namespace ovelin::multiplayer
