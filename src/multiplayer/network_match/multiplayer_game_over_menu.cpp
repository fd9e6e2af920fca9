/*
 * Shows the result of a finished match and runs the votes on what comes next. Attaching the view
 * writes the verdict once, sizes both votes to the connected peers and then links each button and
 * its network message to the same toggling code. A click is sent to the others and counted here,
 * while a peer's message is only counted, so each device keeps its own tally. When a toggle or a
 * lobby change completes a vote, the party is asked to act.
 */
#include "multiplayer/network_match/multiplayer_game_over_menu.h"

#include <algorithm>

#include "campaign/loading/scene_loader.h"
#include "foundation/localization/localization_behaviour.h"
#include "multiplayer/connection/peer.h"
#include "multiplayer/lobby/lobby_state.h"
#include "multiplayer/lobby/party.h"
#include "multiplayer/messages/network_message_receiver.h"
#include "multiplayer/network_match/portrait.h"
#include "rules/field/game_field.h"
#include "rules/game/game.h"
#include "rules/level/player_data_provider.h"

namespace ovelin::multiplayer {

MultiplayerGameOverMenu::MultiplayerGameOverMenu(
    const std::shared_ptr<const foundation::ViewData>& viewData,
    std::shared_ptr<campaign::SceneLoader> sceneLoader,
    std::shared_ptr<SendNetworkMessage> sendNetworkMessage,
    std::shared_ptr<NetworkMessageReceiver> networkMessageReceiver,
    std::shared_ptr<const Peer> peer, std::shared_ptr<const campaign::LevelData> level,
    std::shared_ptr<Party> party, std::shared_ptr<LobbyState> lobbyState,
    std::shared_ptr<const rules::IGame> game,
    std::shared_ptr<const rules::PlayerDataProvider> players,
    std::shared_ptr<foundation::LocalizationBehaviour> localization)
    : ViewModel(viewData),
      _sceneLoader(std::move(sceneLoader)),
      _sendNetworkMessage(std::move(sendNetworkMessage)),
      _receiver(std::move(networkMessageReceiver)),
      _peer(std::move(peer)),
      _level(std::move(level)),
      _party(std::move(party)),
      _lobbyState(std::move(lobbyState)),
      _game(std::move(game)),
      _players(std::move(players)),
      _localization(std::move(localization)) {}

void MultiplayerGameOverMenu::AttachToView() {
    ShowVerdict();
    // The toggles must fit the number of peers before the handlers are attached, since a vote held
    // back during the match may arrive as soon as its handler is registered.
    CountVoters();
    AttachVote(View->PlayAgainButton, NetworkMessageType::ProposeRematchAfterGameOver,
               [this] { return !_party->CanPlay(_level->LevelName()); });
    AttachVote(View->SelectLevelButton, NetworkMessageType::ProposeSelectLevelAfterGameOver,
               [this] { return !_peer->IsActive(); });
    BindClick(*View->ToMainMenuButton, [this] { _sceneLoader->LoadLab(/*withCollapse=*/true); });
    _lifetime.Add(_lobbyState->Changed.Subscribe([this] {
        // One who leaves may have been the last one missing: with votes from two of three peers,
        // the third's departure completes the vote without another click.
        CountVoters();
        ActOnCompleteVote();
    }));
}

void MultiplayerGameOverMenu::AttachVote(const Handle<MultiplayerVoterView>& voter,
                                         NetworkMessageType proposal,
                                         std::function<bool()> needDisable) {
    const auto toggleVote = [this, voter](const std::string& playerId) {
        // A vote that had to wait for this menu may have outlasted its voter.
        if (!_peer->IsActive() ||
            std::ranges::count(PeerExtensions::GetAllPeers(*_peer), playerId) == 0)
            return;
        if (voter->Select(_peer->Id(), playerId)) ActOnCompleteVote();
    };
    const auto onClick = [this, proposal, toggleVote] {
        if (_party->IsMoving()) return;
        (*_sendNetworkMessage)(proposal, {});
        // Comes after the send, because this vote may be the last one needed and make the party
        // act at once.
        toggleVote(_peer->Id());
    };
    _lifetime.Add(_receiver->RegisterMessageHandler(proposal, toggleVote));
    _lifetime.Add(voter->AddClickListener(onClick, std::move(needDisable)));
}

void MultiplayerGameOverMenu::ShowVerdict() const {
    const rules::GameField& field = _game->Field();
    std::size_t own = 0;
    std::size_t bestOther = 0;
    for (const rules::Player& player : field.Players()) {
        // Only the best of the others counts: 7 own cells against 5 and 6 make `own` 7 and
        // `bestOther` 6, a victory.
        std::size_t& score = player.IsLocal() ? own : bestOther;
        score = std::max(score, field.GetPlayerBasicCells(player.Id()).size());
    }

    for (const auto& [playerId, side] : _players->PlayerDatasById()) {
        // All who share the top score get a portrait: with 2 own cells against 6 and 6, both
        // others are shown and the title tells of a defeat.
        if (field.GetPlayerBasicCells(playerId).size() < std::max(own, bestOther)) continue;
        CreatePortrait(side, *View->Winners).GetRig().Play(0, "happy", Loop::Yes);
    }
    const auto& texts = *_localization->Localization();
    if (own == bestOther) View->Title->SetText(texts.Multiplayer_MatchOver);
    else View->Title->SetText(own > bestOther ? texts.GameOver_Victory : texts.GameOver_Defeat);
}

void MultiplayerGameOverMenu::CountVoters() const {
    // Without a connection the toggles and votes stay as they were.
    if (!_peer->IsActive()) return;
    const std::vector<std::string> peers = PeerExtensions::GetAllPeers(*_peer);
    View->PlayAgainButton->SetVoters(_peer->Id(), peers);
    View->SelectLevelButton->SetVoters(_peer->Id(), peers);
}

void MultiplayerGameOverMenu::ActOnCompleteVote() const {
    if (View->PlayAgainButton->IsComplete()) _party->Play(_level->LevelName());
    if (View->SelectLevelButton->IsComplete()) _party->ReturnToLobby();
}

} // namespace ovelin::multiplayer
