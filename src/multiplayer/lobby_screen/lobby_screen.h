/*
 * Declares the lobby's view model, which is at once a screen and a follower of the client's
 * connection. Its work starts in AttachToView, where the two factories are called and the screen
 * registers itself with the peer. Its collaborators arrive through the constructor and are held as
 * shared pointers, so forward declarations are enough for most of them here.
 */
#pragma once

#include <functional>
#include <memory>

#include "engine/container/initializable.h"
#include "foundation/screens/view_model.h"
#include "multiplayer/connection/connection_followers.h"
#include "multiplayer/lobby_screen/lobby_screen_view.h"

namespace ovelin::foundation {
class LocalizationBehaviour;
class PopupPresenter;
class ScreenNavigator;
} // namespace ovelin::foundation

namespace ovelin::campaign {
class SceneLoader;
struct SwitchOffMultiplayer;
} // namespace ovelin::campaign

namespace ovelin::multiplayer {

// May stay incomplete in this header, since the factories only name it inside a shared pointer;
// the code that calls them includes the full class.
class ConnectedPlayersPanel;
class MultiplayerLevelVoter;
class Peer;
class PrivateHostPin;

/// Both need the lobby's view in the scene.
struct ConnectedPlayersPanelFactory : std::function<std::shared_ptr<ConnectedPlayersPanel>()> {
    using function::function;
};

// Inherits the constructors of `std::function`, so a callable of this shape converts to it. An
// empty one throws `std::bad_function_call` when AttachToView calls it.
struct MultiplayerLevelVoterFactory : std::function<std::shared_ptr<MultiplayerLevelVoter>()> {
    using function::function;
};

/// Where connected players see each other and vote for a level.
class LobbyScreen final : public foundation::ViewModel<LobbyScreenView>,
                          public ClientConnectionFollower {
public:
    LobbyScreen(const std::shared_ptr<const foundation::ViewData>& viewData,
                std::shared_ptr<Peer> peer,
                std::shared_ptr<foundation::PopupPresenter> popupPresenter,
                std::shared_ptr<campaign::SwitchOffMultiplayer> switchOffMultiplayer,
                std::shared_ptr<foundation::ScreenNavigator> screenNavigator,
                std::shared_ptr<const PrivateHostPin> privateHostPin,
                std::shared_ptr<ConnectedPlayersPanelFactory> connectedPlayersPanelFactory,
                std::shared_ptr<MultiplayerLevelVoterFactory> multipalyerLevelVoterFactory,
                std::shared_ptr<const MultiplayerScope> multiplayerScope,
                std::shared_ptr<campaign::SceneLoader> sceneLoader,
                std::shared_ptr<foundation::LocalizationBehaviour> localization);

    bool NeedCurtain() const override { return true; }
    // Public because the peer's handler calls it, though AttachToView also uses it for a host that
    // left earlier.
    void OnDisconnectedFromServer(const std::string& reason) override;

private:
    void AttachToView() override;
    void HideHostControlForClient() const;
    // Can be const because it changes only collaborators behind pointers, not the screen's own
    // members.
    void GoBack() const;
    // Returns a routine that has to be handed to a runner; the popup's callback gives it to the
    // global one.
    Routine LeaveForMainMenu();

    std::shared_ptr<Peer> _peer;
    std::shared_ptr<foundation::PopupPresenter> _popupPresenter;
    std::shared_ptr<campaign::SwitchOffMultiplayer> _switchOffMultiplayer;
    std::shared_ptr<foundation::ScreenNavigator> _screenNavigator;
    // Read only when this peer is the host, to fill the label with the pin.
    std::shared_ptr<const PrivateHostPin> _privateHostPin;
    std::shared_ptr<ConnectedPlayersPanelFactory> _connectedPlayersPanelFactory;
    std::shared_ptr<MultiplayerLevelVoterFactory> _multipalyerLevelVoterFactory;
    // Compared with each `HostControl::Scope` to decide which of the host's controls are shown.
    std::shared_ptr<const MultiplayerScope> _multiplayerScope;
    std::shared_ptr<campaign::SceneLoader> _sceneLoader;
    std::shared_ptr<foundation::LocalizationBehaviour> _localization;
};

} // namespace ovelin::multiplayer
