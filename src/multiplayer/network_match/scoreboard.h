#pragma once

#include <memory>
#include <vector>

#include "engine/ui/image.h"
#include "engine/ui/text/text.h"
#include "foundation/screens/view_model.h"

namespace ovelin::rules {
class GameEvents;
class IGame;
struct PlayerData;
class PlayerDataProvider;
} // namespace ovelin::rules

namespace ovelin::multiplayer {

class LobbyState;
struct ConnectedPlayer;
struct SelfPlayer;

/// One player on the scoreboard.
class ScoreView final : public Component {
public:
    Handle<SceneObject> CellPlaceHolder;
    Handle<Text> NameLabel;
    Handle<Text> CountLabel;
    /// Shown during the player's turn.
    Handle<SceneObject> TurnMark;
    /// Shown for the player at this device.
    Handle<SceneObject> SelfMark;

    void Fields(FieldList& fields) override {
        fields.Add("CellPlaceHolder", CellPlaceHolder).Add("NameLabel", NameLabel);
        fields.Add("CountLabel", CountLabel).Add("TurnMark", TurnMark).Add("SelfMark", SelfMark);
    }
};

class ScoreboardView final : public Component {
public:
    /// Gets a `ScoreView` for each player.
    Handle<SceneObject> Rows;

    void Fields(FieldList& fields) override { fields.Add("Rows", Rows); }
};

/// Tells beside the board who plays which cells, how many each has, and whose turn it is.
class Scoreboard final : public foundation::ViewModel<ScoreboardView> {
public:
    Scoreboard(const std::shared_ptr<const foundation::ViewData>& viewData,
               std::shared_ptr<rules::IGame> game, std::shared_ptr<rules::GameEvents> gameEvents,
               std::shared_ptr<const rules::PlayerDataProvider> players,
               std::shared_ptr<LobbyState> lobbyState,
               std::shared_ptr<const SelfPlayer> selfPlayer);

private:
    struct Row {
        int PlayerId;
        Handle<ScoreView> View;
    };

    void AttachToView() override;
    void AddRow(int playerId, const rules::PlayerData& side);
    /// Null for a player who has left.
    const ConnectedPlayer* FindProfile(int playerId) const;
    void Invalidate() const;

    std::shared_ptr<rules::IGame> _game;
    std::shared_ptr<rules::GameEvents> _gameEvents;
    std::shared_ptr<const rules::PlayerDataProvider> _players;
    std::shared_ptr<LobbyState> _lobbyState;
    std::shared_ptr<const SelfPlayer> _selfPlayer;
    std::vector<Row> _rows;
};

} // namespace ovelin::multiplayer
