/*
 * Turns ability actions into routines that place a bomb or a block on a socket for the current
 * player. The simple actions pass their socket and lifetime to a shared coroutine. The inventory
 * action uses up a slot, then delegates to whichever action it wraps.
 */
#include "rules/actions/ability_actions.h"

#include "engine/assets/json_codecs.h"
#include "rules/field/game_field.h"
#include "rules/residents/green_socket_block.h"
#include "rules/residents/time_bomb.h"
#include "rules/views/cell_view_factory.h"

namespace ovelin::rules {

namespace {

Routine SpawnBomb(int socketId, int fuse, GameField& field, const IExecutor& executor) {
    const auto view =
        field.CellViewFactory().CreateBombCellView(field.Sockets().GetSocketView(socketId), fuse);
    // The bomb joins the field only after its view has finished appearing; without a view there is
    // nothing to wait for.
    if (view) WAIT(executor.Execute(view->Appear()));
    field.Add(MakeRef<TimeBomb>(field.CurrentPlayer().Id(), socketId, view, fuse));
}

Routine Freeze(int socketId, int lifetime, GameField& field) {
    const auto view = field.CellViewFactory().CreateSocketFreezingView(
        field.Sockets().GetSocketView(socketId), lifetime);
    field.Add(MakeRef<GreenSocketBlock>(socketId, field.CurrentPlayer().Id(), lifetime, view));
    // Makes this a coroutine although it waits for nothing, so that it can return a `Routine` as
    // its sibling does.
    co_return;
}

} // namespace

void PlacingAction::Fields(FieldList& fields) {
    fields.Add("_targetSocketId", _targetSocketId)
        .Add("_lifetime", _lifetime)
        .Add("_switchPlayer", _switchPlayer);
}

Routine SpawnBombAction::ExecuteIn(GameField& field, const IExecutor& executor) const {
    return SpawnBomb(TargetSocketId(), Lifetime(), field, executor);
}

Routine BlockSocketAction::ExecuteIn(GameField& field, const IExecutor& /*executor*/) const {
    return Freeze(TargetSocketId(), Lifetime(), field);
}

Routine UseAbilityFromInventoryAction::ExecuteIn(GameField& field,
                                                 const IExecutor& executor) const {
    // This is an ordinary function, so the slot is used during the call itself, before the caller
    // has the routine to wait on.
    field.CurrentPlayer().Inventory().UseSlot(_slotId);
    return std::visit([&](const auto& action) { return action.ExecuteIn(field, executor); },
                      _wrappedAction);
}

void UseAbilityFromInventoryAction::Fields(FieldList& fields) {
    fields.Add("_targetSocketId", _targetSocketId).Add("_slotId", _slotId);
}

} // namespace ovelin::rules
