#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/disposable.h"
#include "engine/core/memory/shared.h"
#include "rules/game/game.h"
#include "rules/level/player_data_provider.h"

namespace ovelin::rules {

/// Makes an undo heard and has it counted.
class IUndoListener {
public:
    virtual ~IUndoListener() = default;

    /// Starts the sound, and returns without waiting for it.
    virtual void PlayUndoSound() = 0;
    /// Once for each undo or restart, but not for the moves that a hint takes back.
    virtual void CountUndo() = 0;
};

/// Undo and in-place restart, from a stack of clones of the live game.
///
/// The board is brought back by difference, so residents that have not changed keep their views.
/// A finished game stays over until `IGame::Restart`. With no snapshot left, every undo just ends.
class GameActionHistory final : public Shared, public IDisposable {
public:
    GameActionHistory(IGame& game, PlayerDataProvider players,
                      std::shared_ptr<IUndoListener> listener);

    /// After each snapshot that has been brought back.
    Event<> Restored;

    /// Drops the snapshots, which ends a running undo after its current step.
    void Dispose() override { _gameStates.clear(); }

    void SaveState() { _gameStates.push_back(_game->Clone()); }
    bool CanUndoAction() const { return !_gameStates.empty(); }
    /// No move may start meanwhile.
    bool IsUndoing() const { return _isUndoing; }

    /// Waits for a running undo, then goes back to the last saved turn of a human player.
    Routine UndoActionAsync();
    /// Waits for a running undo, then goes back to the oldest snapshot.
    Routine RestartAsync();
    /// Goes back one human turn at a time for as long as `needUndo` says so.
    Routine UndoWhileTrueAsync(std::function<bool()> needUndo);

private:
    Routine UndoAndCount();
    Routine UndoAction();
    Routine UndoOneAction();

    Ref<IGame> _game;
    PlayerDataProvider _players;
    std::shared_ptr<IUndoListener> _listener;
    /// The newest last.
    std::vector<Ref<IGame>> _gameStates;
    bool _isUndoing = false;
};

} // namespace ovelin::rules
