#pragma once

#include <optional>
#include <vector>

#include "rules/residents/socket_resident.h"
#include "rules/views/ovelin_view.h"

namespace ovelin::rules {

/// A player's living cell: the only resident that moves by choice.
class BasicCell final : public IBombExplodable {
public:
    static constexpr ResidentKind ClassKind = ResidentKind::BasicCell;

    BasicCell(int playerId, int socketId, const Handle<IOvelinView>& view, bool isSleeping)
        : IBombExplodable(ClassKind, socketId, playerId), _view(view) {
        if (isSleeping) Sleep();
    }

    int OwnerId() const { return *PlayerId(); }
    const Handle<IOvelinView>& CellView() const { return _view; }

    bool IsSleeping() const { return _isSleeping; }
    void Sleep();
    void WakeUp();

    /// Its jumps, its reproductions, then its ways through teleports, with one action for each
    /// target. A sleeping cell has none.
    std::vector<GameAction> GetPossibleActions(const GameField& field) const;
    void CollectPossibleActions(const GameField& field, ActionCollector& actions) const;
    /// Whether it sleeps or not.
    std::vector<GameAction> GetReproductActions(const GameField& field) const;

    Routine MoveToSocket(GameField& field, int targetSocketId);
    /// Shows the jump without changing the field. The cell must have a view.
    RoutineHandle AnimateJump(const GameField& field, int targetSocketId,
                              std::vector<Handle<ICellViewBase>> viewsToTremble);
    /// Moves the cell at once, and leaves its view alone.
    void Replace(GameField& field, int targetSocketId);

    /// Makes `OriginatedCell`, which the caller then adds to the field. Its view goes to the
    /// target, even if the new cell belongs in another socket.
    Routine Replicate(GameField& field, int targetSocketId,
                      std::optional<int> originatedCellSocketId = std::nullopt);
    const Ref<BasicCell>& OriginatedCell() const { return _originatedCell; }

    /// Changes its neighbours within the call. The result ends when that has been shown.
    Routine AttackEnemyCellsAndWakeUpOurs(GameField& field, const IExecutor& executor);
    Routine AttackEnemyCell(BasicCell& cellToAttack, GameField& field);

    /// Shows, on the socket and on the cell, whether it stands on a target of its player.
    void SwitchSocketPaint(const GameField& field) const;
    void TurnOffPaint(const GameField& field) const;

    Routine ExplodeByBomb(TimeBomb& bomb, GameField& field) override;
    SceneObject* View() const override;
    Ref<ISocketResident> Clone() const override;
    void CloneIn(GameField& field, ICellViewFactory& factory) const override;
    bool Equals(const ISocketResident& other) const override;

private:
    void CollectMoveActions(const GameField& field, ActionCollector& actions) const;
    void CollectReproductActions(const GameField& field, ActionCollector& actions) const;
    void MergeMoveModifierActions(const GameField& field, ActionList& actions) const;
    std::vector<Handle<ICellViewBase>> ViewsToTremble(const GameField& field, int socketId) const;
    /// Takes the cell off the field and adds it again, which makes it its owner's newest.
    void Refile(GameField& field, int socketId, int playerId);

    bool _isSleeping = false;
    Handle<IOvelinView> _view;
    Ref<BasicCell> _originatedCell;
};

} // namespace ovelin::rules
