/*
 * Carries out a cell's two own moves on a field: copying itself into a neighbouring socket and
 * jumping. Each `ExecuteIn` hands a copy of the action to a local routine, which looks up the
 * acting cell by socket id, waits for the change of board and then lets the cell that arrived
 * attack.
 */
#include "rules/actions/cell_actions.h"

#include "engine/assets/json_codecs.h"
#include "rules/field/game_field.h"
#include "rules/residents/basic_cell.h"

namespace ovelin::rules {

namespace {

// Takes the action by value, since a routine that waits may outlast the action it was started
// from. `field` and `executor` are references and must live until it ends.
Routine Reproduce(ReproductAction action, GameField& field, const IExecutor& executor) {
    const Ref cell(field.RequireResident<BasicCell>(action.SourceSocketId()));
    WAIT(cell->Replicate(field, action.TargetSocketId()));
    field.Add(cell->OriginatedCell());
    WAIT(cell->OriginatedCell()->AttackEnemyCellsAndWakeUpOurs(field, executor));
}

Routine Jump(MoveAction action, GameField& field, const IExecutor& executor) {
    const Ref cell(field.RequireResident<BasicCell>(action.SourceSocketId()));
    WAIT(executor.Execute(cell->MoveToSocket(field, action.TargetSocketId())));
    WAIT(executor.Execute(cell->AttackEnemyCellsAndWakeUpOurs(field, executor)));
}

} // namespace

void CellAction::Fields(FieldList& fields) {
    fields.Add("_sourceSocketId", _sourceSocketId).Add("_targetSocketId", _targetSocketId);
}

Routine ReproductAction::ExecuteIn(GameField& field, const IExecutor& executor) const {
    return Reproduce(*this, field, executor);
}

Routine MoveAction::ExecuteIn(GameField& field, const IExecutor& executor) const {
    return Jump(*this, field, executor);
}

} // namespace ovelin::rules
