/*
 * Pairs the widgets of the screen after a match with the model that fills them and reacts to them.
 * The model reads the result from the game, leaves the tally of votes to the two voter views and
 * leaves acting on a complete vote to the party. Messages, clicks and lobby changes are subscribed
 * to when the view is attached.
 */
#pragma once

#include <memory>

#include "engine/ui/text/text.h"
#include "engine/ui/widgets/button.h"
#include "foundation/screens/view_model.h"
#include "multiplayer/messages/network_message.h"
#include "multiplayer/network_match/multiplayer_voter_view.h"

namespace ovelin::foundation {
class LocalizationBehaviour;
}

namespace ovelin::rules {
class IGame;
class PlayerDataProvider;
} // namespace ovelin::rules

namespace ovelin::campaign {
class LevelData;
class SceneLoader;
} // namespace ovelin::campaign

namespace ovelin::multiplayer {

class LobbyState;
class NetworkMessageReceiver;
class Party;
class Peer;

// Holds only handles; the menu reaches them through `View` once it is attached.
class MultiplayerGameOverMenuView final : public Component {
public:
    Handle<Text> Title;
    /// Gets a cell of each player who has the most.
    Handle<SceneObject> Winners;
    Handle<MultiplayerVoterView> PlayAgainButton;
    Handle<MultiplayerVoterView> SelectLevelButton;
    Handle<Button> ToMainMenuButton;

    // Each handle is listed under the name of its member, so a new handle needs an entry here as
    // well.
    void Fields(FieldList& fields) override {
        fields.Add("Title", Title).Add("Winners", Winners).Add("PlayAgainButton", PlayAgainButton);
        fields.Add("SelectLevelButton", SelectLevelButton)
            .Add("ToMainMenuButton", ToMainMenuButton);
    }
};

/// Tells how the match went, and holds two votes: for a rematch, and for going back to the lobby.
/// Those who have left are not waited for, but without them there is no rematch.
class MultiplayerGameOverMenu final : public foundation::ViewModel<MultiplayerGameOverMenuView> {
public:
    MultiplayerGameOverMenu(const std::shared_ptr<const foundation::ViewData>& viewData,
                            std::shared_ptr<campaign::SceneLoader> sceneLoader,
                            std::shared_ptr<SendNetworkMessage> sendNetworkMessage,
                            std::shared_ptr<NetworkMessageReceiver> networkMessageReceiver,
                            std::shared_ptr<const Peer> peer,
                            std::shared_ptr<const campaign::LevelData> level,
                            std::shared_ptr<Party> party, std::shared_ptr<LobbyState> lobbyState,
                            std::shared_ptr<const rules::IGame> game,
                            std::shared_ptr<const rules::PlayerDataProvider> players,
                            std::shared_ptr<foundation::LocalizationBehaviour> localization);

    bool NeedCurtain() const override { return true; }

private:
    void AttachToView() override;
    // Gives a button both its ways to be voted on, the click and the `proposal` message.
    // `needDisable` is handed on to the button's click listener.
    void AttachVote(const Handle<MultiplayerVoterView>& voter, NetworkMessageType proposal,
                    std::function<bool()> needDisable);
    // Reads the cell counts as they are at the call, so it belongs after the last move.
    void ShowVerdict() const;
    void CountVoters() const;
    // Must follow each change that can complete a vote, as the voter views do not act by
    // themselves.
    void ActOnCompleteVote() const;

    std::shared_ptr<campaign::SceneLoader> _sceneLoader;
    std::shared_ptr<SendNetworkMessage> _sendNetworkMessage;
    std::shared_ptr<NetworkMessageReceiver> _receiver;
    std::shared_ptr<const Peer> _peer;
    std::shared_ptr<const campaign::LevelData> _level;
    std::shared_ptr<Party> _party;
    std::shared_ptr<LobbyState> _lobbyState;
    std::shared_ptr<const rules::IGame> _game;
    std::shared_ptr<const rules::PlayerDataProvider> _players;
    std::shared_ptr<foundation::LocalizationBehaviour> _localization;
};

} // namespace ovelin::multiplayer
