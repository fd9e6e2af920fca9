/*
 * Makes the component classes of the multiplayer screens and menus known to the registry, grouped
 * by the screen they belong to. It keeps no state of its own and only fills the registry it is
 * given.
 */
#include "multiplayer/multiplayer_components.h"

#include "engine/scene/component_registry.h"
#include "multiplayer/connect_screens/connect_to_private_match_screen.h"
#include "multiplayer/connect_screens/connect_to_public_match_screen.h"
#include "multiplayer/connect_screens/no_connection_screen.h"
#include "multiplayer/connect_screens/select_private_or_public_match.h"
#include "multiplayer/lobby_screen/lobby_screen_view.h"
#include "multiplayer/network_match/multiplayer_game_over_menu.h"
#include "multiplayer/network_match/scoreboard.h"

namespace ovelin::multiplayer {

void RegisterMultiplayerComponents(ComponentRegistry& registry) {
    registry.Register<NoConnectionScreenView, SelectPrivateOrPublicMatchView>();
    registry.Register<ConnectToPrivateMatchScreenView, ConnectToPublicMatchScreenView>();
    // The seats, controls and level panels are components in their own right, so registering the
    // lobby's view does not cover them.
    registry.Register<LobbyScreenView, PlayerPlaceView, SelfPlayerPlaceView, HostControl,
                      SelectLevelPanelView>();
    registry
        .Register<MultiplayerGameOverMenuView, MultiplayerVoterView, ScoreboardView, ScoreView>();
}

} // namespace ovelin::multiplayer
