/*
 * Plays a cell's passage through a pair of teleports, as a move or as a copy. `PassThrough` first
 * settles who travels, the cell itself or its offspring, then shows the passage if the traveller
 * has a view, then updates the field and lets the traveller attack. The other methods compare,
 * hash and list the ids that describe the trip.
 */
#include "rules/actions/move_through_teleport_action.h"

#include "engine/assets/json_codecs.h"
#include "foundation/async/global_runner.h"
#include "rules/field/game_field.h"
#include "rules/residents/basic_cell.h"
#include "rules/residents/teleport_socket_effect.h"

namespace ovelin::rules {

namespace {

using foundation::StartCoroutineGlobal;

Routine PassThrough(MoveThroughTeleportAction action, GameField& field, const IExecutor& executor) {
    const Sockets& sockets = field.Sockets();
    const int targetId = action.TargetSocketId();
    // Held by `Ref`, because plain pointers to residents are good only until the field next
    // changes, and this routine both waits and changes it.
    const Ref cell(field.RequireResident<BasicCell>(action.SourceSocketId()));
    const Ref entry(field.RequireResident<TeleportSocketEffect>(action.SourceTeleportSocketId()));
    const Ref exit(field.RequireResident<TeleportSocketEffect>(action.TargetTeleportSocketId()));

    Ref<BasicCell> traveller = cell;
    // `Replicate` runs with or without views, as it yields the offspring that the rest works on. A
    // move needs nothing but animation here, so without a view it goes straight on to the field
    // update.
    if (action.Reproduct()) {
        WAIT(executor.Execute(cell->Replicate(field, entry->SocketId(), targetId)));
        traveller = cell->OriginatedCell();
    } else if (cell->CellView()) {
        WAIT(cell->AnimateJump(field, entry->SocketId(), {}));
    }

    if (traveller->CellView()) {
        WAIT(StartCoroutineGlobal(traveller->CellView()->MoveThroughTeleport(
            entry->TeleportView(), exit->TeleportView(), sockets.GetSocketView(targetId))));
    }

    // The offspring is not on the field yet and has to be added, while a moving cell already
    // stands there and only changes its socket.
    if (action.Reproduct()) {
        field.Add(traveller);
    } else {
        traveller->Replace(field, targetId);
        if (traveller->CellView()) traveller->SwitchSocketPaint(field);
    }
    WAIT(traveller->AttackEnemyCellsAndWakeUpOurs(field, executor));
}

} // namespace

Routine MoveThroughTeleportAction::ExecuteIn(GameField& field, const IExecutor& executor) const {
    return PassThrough(*this, field, executor);
}

bool MoveThroughTeleportAction::operator==(const MoveThroughTeleportAction& other) const {
    return _sourceSocketId == other._sourceSocketId &&
           _sourceTeleportSocketId == other._sourceTeleportSocketId &&
           _targetSocketId == other._targetSocketId &&
           _targetTeleportSocketId == other._targetTeleportSocketId;
}

// Hashes the same four ids that `==` compares, so equal actions get equal hashes.
int MoveThroughTeleportAction::GetHashCode() const {
    return CombineHashCodes(
        {_sourceSocketId, _sourceTeleportSocketId, _targetSocketId, _targetTeleportSocketId});
}

void MoveThroughTeleportAction::Fields(FieldList& fields) {
    fields.Add("_sourceTeleportSocketId", _sourceTeleportSocketId)
        .Add("_targetSocketId", _targetSocketId)
        .Add("_targetTeleportSocketId", _targetTeleportSocketId)
        .Add("_sourceSocketId", _sourceSocketId)
        .Add("Reproduct", _reproduct);
}

} // namespace ovelin::rules
