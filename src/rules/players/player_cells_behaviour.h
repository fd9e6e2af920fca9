/*
 * Ties the turn cue to the game's events until the object is disposed or destroyed.
 */
#pragma once

#include "engine/core/disposable.h"
#include "rules/game/game.h"

namespace ovelin::rules {

/// Cues the cells of the player whose turn begins.
class PlayerCellsBehaviour final : public IDisposable {
public:
    PlayerCellsBehaviour(GameEvents& gameEvents, IGame& game);
    // The subscription's callback holds `this`, so a copy would share a subscription that still
    // calls the original object.
    PlayerCellsBehaviour(const PlayerCellsBehaviour&) = delete;
    PlayerCellsBehaviour& operator=(const PlayerCellsBehaviour&) = delete;
    ~PlayerCellsBehaviour() override { Dispose(); }

    void Dispose() override { _subscription->Dispose(); }

private:
    void OnActionCompleted(ActionCompletedEventArgs args);

    Ref<IGame> _game;
    int _cuedPlayerId;
    // Declared last, so the fields its callback reads are set before it exists.
    DisposablePtr _subscription;
};

} // namespace ovelin::rules
