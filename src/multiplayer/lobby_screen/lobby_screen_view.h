/*
 * Gives the lobby's logic its access to the scene. One component, LobbyScreenView, holds the
 * handles and implements two narrow interfaces, so that the level voter depends only on the level
 * panels and the seats can be used without the rest. HostControl is a separate marker that
 * LobbyScreen looks up among the view's children.
 */
#pragma once

#include <vector>

#include "multiplayer/connection/multiplayer_scope.h"
#include "multiplayer/lobby_screen/place_views.h"
#include "multiplayer/lobby_screen/select_level_panel_view.h"

namespace ovelin::multiplayer {

class IPlayersPanelView {
public:
    virtual ~IPlayersPanelView() = default;

    virtual PlayerPlaceView& Player1() const = 0;
    virtual PlayerPlaceView& Player2() const = 0;
    virtual PlayerPlaceView& Player3() const = 0;
    virtual SelfPlayerPlaceView& SelfPlayer() const = 0;
    /// The render layer for the cells.
    virtual int Layer() const = 0;
};

class IMultiplayerLevelVoterView {
public:
    virtual ~IMultiplayerLevelVoterView() = default;

    virtual std::vector<SelectLevelPanelView*> LevelPanels() const = 0;
};

/// Marks a control that only the host may see, in lobbies of that scope.
class HostControl final : public Component {
public:
    MultiplayerScopeType Scope = MultiplayerScopeType::Any;

    // Stores the scope with the scene, so that each control states for itself in which lobbies it
    // applies.
    void Fields(FieldList& fields) override { fields.Add("Scope", Scope); }
};

class LobbyScreenView final : public Component,
                              public IPlayersPanelView,
                              public IMultiplayerLevelVoterView {
public:
    Handle<Button> BackButton;
    Handle<Text> SelfPinLabel;

    // Dereferences the handle without a check, so the seat must be assigned before this is called.
    PlayerPlaceView& Player1() const override { return *_player1; }
    PlayerPlaceView& Player2() const override { return *_player2; }
    PlayerPlaceView& Player3() const override { return *_player3; }
    SelfPlayerPlaceView& SelfPlayer() const override { return *_selfPlayer; }
    int Layer() const override { return Object().Layer; }
    // Searches the children anew on each call, so the level voter asks once and keeps the result
    // in its own map.
    std::vector<SelectLevelPanelView*> LevelPanels() const override {
        return Object().GetComponentsInChildren<SelectLevelPanelView>();
    }

    // The keys are plain strings apart from the member names: `_player1` goes under "player1", so
    // renaming the member leaves the key as it is.
    void Fields(FieldList& fields) override {
        fields.Add("BackButton", BackButton).Add("SelfPinLabel", SelfPinLabel);
        fields.Add("player1", _player1).Add("player2", _player2).Add("player3", _player3);
        fields.Add("selfPlayer", _selfPlayer);
    }

private:
    Handle<PlayerPlaceView> _player1;
    Handle<PlayerPlaceView> _player2;
    Handle<PlayerPlaceView> _player3;
    Handle<SelfPlayerPlaceView> _selfPlayer;
};

} // namespace ovelin::multiplayer
