/*
 * Turns clicks and lobby changes into votes, and a complete vote into a match. The constructor
 * maps each level name to its panel, adds the click listeners and subscribes to the lobby state. A
 * click changes the own votes, the marker and what the others are told; a change in the lobby
 * redraws the panels through Invalidate. Both paths end in TryStartMatch, which compares the votes
 * with the number of peers.
 */
#include "multiplayer/lobby_screen/multiplayer_level_voter.h"

#include <fmt/core.h>

#include "engine/core/error.h"
#include "foundation/localization/localization_behaviour.h"
#include "foundation/screens/button_on_click_adder.h"
#include "multiplayer/connection/peer.h"
#include "multiplayer/lobby/lobby_state.h"
#include "multiplayer/lobby/multiplayer_levels.h"
#include "multiplayer/lobby/party.h"
#include "multiplayer/lobby/self_player.h"

namespace ovelin::multiplayer {

MultiplayerLevelVoter::MultiplayerLevelVoter(
    const std::shared_ptr<IMultiplayerLevelVoterView>& view, std::shared_ptr<LobbyState> lobbyState,
    std::shared_ptr<SelfPlayer> selfPlayer, std::shared_ptr<Peer> peer,
    std::shared_ptr<Party> party,
    const std::shared_ptr<foundation::LocalizationBehaviour>& localization)
    : _lobbyState(std::move(lobbyState)),
      _selfPlayer(std::move(selfPlayer)),
      _peer(std::move(peer)),
      _party(std::move(party)) {
    // Votes from an earlier lobby must not count here, and the new panels have no own marker to
    // match them.
    _selfPlayer->SelectedLevels.clear();
    for (SelectLevelPanelView* panel : view->LevelPanels()) {
        if (!_panelsByLevelName.emplace(panel->LevelName, panel).second)
            throw DataError("Two panels vote for " + panel->LevelName);
    }

    for (const auto& [levelName, panel] : _panelsByLevelName) {
        // The pattern comes from the localization, so it can only be checked at run time, and a
        // malformed one throws. The level is dereferenced unchecked, relying on the rule in
        // SelectLevelPanelView::Validate that its name is known.
        panel->PlayersLabel->SetText(
            fmt::format(fmt::runtime(localization->Localization()->Lobby_Players),
                        FindMultiplayerLevel(levelName)->PlayersCount));
        _lifetime.Add(foundation::ButtonOnClickAdder::AddClickListener(
            panel->Button(), CreateSelfVoteAction(panel),
            [this, name = levelName] { return !_party->CanPlay(name); },
            [this] { return _party->IsMoving(); }));
    }
    _lifetime.Add(_lobbyState->Changed.Subscribe([this] { Invalidate(); }));
    // Players may have voted before the subscription existed, so the present state is shown once
    // by hand.
    Invalidate();
}

void MultiplayerLevelVoter::Invalidate() {
    // The map is ordered by name, so of two complete votes the one with the smaller name reaches
    // Play first.
    for (const auto& [levelName, panel] : _panelsByLevelName) {
        const std::vector<std::string> voters = GetPlayersIdsVotedForLevel(levelName);
        panel->Invalidate(voters);
        TryStartMatch(voters.size(), levelName);
    }
}

std::vector<std::string> MultiplayerLevelVoter::GetPlayersIdsVotedForLevel(
    const std::string& levelName) const {
    std::vector<std::string> voters;
    for (const ConnectedPlayer& player : _lobbyState->Data().Players) {
        if (player.VotesFor(levelName)) voters.push_back(player.PeerId);
    }
    if (_selfPlayer->VotesFor(levelName)) voters.push_back(_peer->Id());
    return voters;
}

void MultiplayerLevelVoter::TryStartMatch(std::size_t votedPlayersCount,
                                          const std::string& levelName) const {
    // With three peers, two votes wait and the third starts the match. The first condition keeps a
    // lone player, one vote of one peer, from starting.
    if (votedPlayersCount > 1 && votedPlayersCount == PeerExtensions::GetAllPeers(*_peer).size())
        _party->Play(levelName);
}

std::function<void()> MultiplayerLevelVoter::CreateSelfVoteAction(
    const Handle<SelectLevelPanelView>& panel) {
    return [this, panel] {
        const std::string& levelName = panel->LevelName;
        // `std::erase` returns how many entries it removed: zero means there was no vote yet, so
        // the click adds one; otherwise it has just been taken back.
        if (std::erase(_selfPlayer->SelectedLevels, levelName) == 0)
            _selfPlayer->SelectedLevels.push_back(levelName);
        // Toggles the marker separately from the list above; the two agree because both start
        // without an own vote.
        panel->SelfVote(_peer->Id());
        _lobbyState->SendSelfPlayerUpdated();
        // The own vote may be the last one needed, so completeness is checked right after the
        // click.
        TryStartMatch(GetPlayersIdsVotedForLevel(levelName).size(), levelName);
    };
}

} // namespace ovelin::multiplayer
