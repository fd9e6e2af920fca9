/*
 * Connects the main menu to multiplayer each time an entrance is initialized, and hands the
 * lobby's scope from one entrance to the next. Dispose stores the scope in the party, and a later
 * Initialize puts it back if the peer is still active. That is how a group returning to the menu
 * keeps its kind of match.
 */
#include "multiplayer/connect_screens/multiplayer_entrance.h"

#include "campaign/menu/tables/table_views.h"
#include "engine/scene/world.h"
#include "foundation/cameras/camera_curtain.h"
#include "foundation/screens/button_on_click_adder.h"
#include "foundation/screens/screen_navigator.h"
#include "multiplayer/connect_screens/no_connection_screen.h"
#include "multiplayer/connection/master_server.h"
#include "multiplayer/connection/peer.h"
#include "multiplayer/lobby/party.h"
#include "multiplayer/lobby_screen/lobby_screen.h"

namespace ovelin::multiplayer {

MultiplayerEntrance::MultiplayerEntrance(
    std::shared_ptr<const MasterServerSettings> settings, std::shared_ptr<const Peer> peer,
    std::shared_ptr<Party> party, std::shared_ptr<MultiplayerScope> multiplayerScope,
    std::shared_ptr<foundation::ScreenNavigator> screenNavigator,
    std::shared_ptr<foundation::CameraCurtain> curtain)
    : _settings(std::move(settings)),
      _peer(std::move(peer)),
      _party(std::move(party)),
      _multiplayerScope(std::move(multiplayerScope)),
      _screenNavigator(std::move(screenNavigator)),
      _curtain(std::move(curtain)) {}

void MultiplayerEntrance::Initialize() {
    constexpr auto mode = foundation::ScreenNavigator::Mode::DestroyPrevious;
    // Inactive objects are searched too, so a menu that is hidden at this moment is still found.
    // Without a menu or a button the wiring is skipped, but the lobby can still reopen.
    const auto* menu =
        World::Current().GetScenes().FindComponent<campaign::MainMenuView>(Inactive::Include);
    if (menu && menu->MultiplayerButton) {
        menu->MultiplayerButton->Object().SetActive(_settings->Address.has_value());
        _lifetime.Add(foundation::ButtonOnClickAdder::AddClickListener(
            *menu->MultiplayerButton,
            [this] { _screenNavigator->NavigateTo<NoConnectionScreen>(mode); }, {},
            [this] { return _curtain->IsSet() || _party->IsMoving(); }));
    }

    // With neither host nor client there is no group to bring back, and the menu stays as it is.
    if (!_peer->IsActive()) return;
    // Restored before navigating, so that the lobby screen opens with the right scope already in
    // place.
    _multiplayerScope->Value = _party->LobbyScope;
    _screenNavigator->NavigateTo<LobbyScreen>(mode);
}

void MultiplayerEntrance::Dispose() {
    _lifetime.Dispose();
    _party->LobbyScope = _multiplayerScope->Value;
    // The camera that it dims goes on to show the match.
    _curtain->Unset();
}

} // namespace ovelin::multiplayer
