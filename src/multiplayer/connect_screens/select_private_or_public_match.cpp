/*
 * Fills the popup with the player's current name and binds its two answers, each of which opens
 * the matching connect screen in place of the previous one.
 */
#include "multiplayer/connect_screens/select_private_or_public_match.h"

#include "foundation/screens/screen_navigator.h"
#include "foundation/widgets/listeners.h"
#include "multiplayer/connect_screens/connect_to_private_match_screen.h"
#include "multiplayer/connect_screens/connect_to_public_match_screen.h"
#include "multiplayer/lobby/self_player.h"

namespace ovelin::multiplayer {

void SelectPrivateOrPublicMatch::AttachToView() {
    constexpr auto mode = foundation::ScreenNavigator::Mode::DestroyPrevious;
    // Prefilled, so a player who leaves the field alone keeps the present name.
    View->PlayerNameInput->SetText(_selfPlayer->Name);
    // The name is passed on when editing ends, not at each keystroke.
    _lifetime.Add(foundation::AddEndEditListener(
        *View->PlayerNameInput,
        [this](const std::string& name) { _selfPlayer->ChangeName(name); }));
    BindAnswer(*View->PrivateButton,
               [this] { _screenNavigator->NavigateTo<ConnectToPrivateMatchScreen>(mode); });
    BindAnswer(*View->PublicButton,
               [this] { _screenNavigator->NavigateTo<ConnectToPublicMatchScreen>(mode); });
}

} // namespace ovelin::multiplayer
