/*
 * Builds one row per player when the view is attached and refreshes all rows after each completed
 * action, at the end of the game and when the lobby changes. Portrait, name and self mark are set
 * once, while the cell count, turn mark and opacity are read anew on every refresh. Rows keep the
 * player's id rather than the profile, which is looked up each time.
 */
#include "multiplayer/network_match/scoreboard.h"

#include "engine/scene/world.h"
#include "engine/ui/graphic_group.h"
#include "multiplayer/connection/peer.h"
#include "multiplayer/lobby/lobby_state.h"
#include "multiplayer/lobby/self_player.h"
#include "multiplayer/network_match/portrait.h"
#include "rules/field/game_field.h"
#include "rules/game/game.h"
#include "rules/game/game_events.h"
#include "rules/level/player_data_provider.h"

namespace ovelin::multiplayer {

namespace {

constexpr float AlphaOfAbsentPlayer = 0.4f;

} // namespace

Scoreboard::Scoreboard(const std::shared_ptr<const foundation::ViewData>& viewData,
                       std::shared_ptr<rules::IGame> game,
                       std::shared_ptr<rules::GameEvents> gameEvents,
                       std::shared_ptr<const rules::PlayerDataProvider> players,
                       std::shared_ptr<LobbyState> lobbyState,
                       std::shared_ptr<const SelfPlayer> selfPlayer)
    : ViewModel(viewData),
      _game(std::move(game)),
      _gameEvents(std::move(gameEvents)),
      _players(std::move(players)),
      _lobbyState(std::move(lobbyState)),
      _selfPlayer(std::move(selfPlayer)) {}

void Scoreboard::AttachToView() {
    for (const auto& [playerId, side] : _players->PlayerDatasById()) AddRow(playerId, side);
    _lifetime.Add(_gameEvents->ActionCompleted.Subscribe([this](const auto&) { Invalidate(); }));
    _lifetime.Add(_game->GameOver().Subscribe([this] { Invalidate(); }));
    _lifetime.Add(_lobbyState->Changed.Subscribe([this] { Invalidate(); }));
    // The events report only later changes, so the first values are filled in here.
    Invalidate();
}

void Scoreboard::AddRow(int playerId, const rules::PlayerData& side) {
    Scenes& scenes = View->GetWorld().GetScenes();
    auto& row = scenes.Instantiate("ScoreView", &*View->Rows).RequireComponent<ScoreView>();
    CreatePortrait(side, *row.CellPlaceHolder);

    const ConnectedPlayer* profile = FindProfile(playerId);
    // The name is not written again, so it stays readable after the player has left.
    row.NameLabel->SetText(profile ? profile->ShownName() : "");
    row.SelfMark->SetActive(profile == _selfPlayer.get());
    _rows.push_back({playerId, row});
}

// The result may point into the lobby's list, so it is used at once and not stored.
const ConnectedPlayer* Scoreboard::FindProfile(int playerId) const {
    if (_game->Field().PlayerChain().GetPlayer(playerId).IsLocal()) return _selfPlayer.get();
    for (const ConnectedPlayer& player : _lobbyState->Data().Players) {
        // Players on the board carry the hash of their peer's id, as `MultiplayerChainFactory`
        // makes them, so the lobby's ids are hashed to compare.
        if (PeerExtensions::HashOfPeerId(player.PeerId) == playerId) return &player;
    }
    return nullptr;
}

void Scoreboard::Invalidate() const {
    const rules::GameField& field = _game->Field();
    for (const auto& [playerId, row] : _rows) {
        row->CountLabel->SetText(std::to_string(field.GetPlayerBasicCells(playerId).size()));
        // Once the game is over no turn is marked, whoever the field's current player is.
        row->TurnMark->SetActive(!_game->IsOver() && playerId == field.CurrentPlayer().Id());
        row->Object().RequireComponent<GraphicGroup>().Alpha =
            FindProfile(playerId) ? 1 : AlphaOfAbsentPlayer;
    }
}

} // namespace ovelin::multiplayer
