/*
 * Plays out the board once the turn can pass to nobody. One way puts a cell of the current player
 * on each free socket and waits for the views to appear. The other repeats a cycle of planning
 * moves towards the target sockets, executing them together and letting the independent cells act,
 * until a plan comes out empty. The finalizers themselves hold no progress: it lives in the
 * routines and on the field.
 */
#include "rules/game/finalizers.h"

#include <vector>

#include "rules/field/game_field.h"
#include "rules/field/socket_ids.h"
#include "rules/residents/basic_cell.h"
#include "rules/views/cell_view_factory.h"

namespace ovelin::rules {

namespace {

Routine FillFreeSockets(GameField& field, const IExecutor& executor) {
    PooledVector<Routine> appearances;
    for (const int socketId : field.GetFreeSocketIds()) {
        const BasicCell& cell = field.CellViewFactory().CreateCellWithViewInGameField(
            field, socketId, field.CurrentPlayer().Id(), /*isSleeping=*/false,
            /*prepareForAppearAnimation=*/true);
        // A cell without a view is on the board already and adds nothing to wait for, so on a
        // field without views the list stays empty.
        if (cell.CellView()) appearances.push_back(cell.CellView()->Appear(/*isSleeping=*/false));
    }
    WAIT(executor.WhenAll(appearances));
}

/// Each cell on a target picks its first reproduction into a socket that none has picked, and makes
/// it if that is a target too, socket 0 excepted. The player's other cells are then paired with the
/// remaining targets.
std::vector<GameAction> NextStepToTargets(const GameField& field, std::span<const int> targetIds) {
    // Only plans and leaves the field alone, so all moves of a step are chosen from the same
    // board. With targets 3, 4 and 5 and a cell on 3 whose first free choice is 4, that
    // reproduction is listed, and 3 and 5 are left for the second part.
    std::vector<GameAction> actions;
    std::vector<int> pickedIds;
    for (const int targetId : targetIds) {
        const auto* cell = field.TryGetResidentBySocket<BasicCell>(targetId);
        if (!cell) continue;
        for (const GameAction& action : cell->GetReproductActions(field)) {
            const int pickedId = action.TargetSocketId();
            if (ContainsId(pickedIds, pickedId)) continue;
            pickedIds.push_back(pickedId);
            if (pickedId != 0 && ContainsId(targetIds, pickedId)) actions.push_back(action);
            // One pick for each cell, even when the pick lies outside the targets and gives no
            // action.
            break;
        }
    }

    std::vector<int> openIds(targetIds.begin(), targetIds.end());
    std::erase_if(openIds, [&](int id) { return ContainsId(pickedIds, id); });
    auto openId = openIds.begin();
    for (const BasicCell* cell : field.GetCurrentPlayerBasicCells()) {
        if (openId == openIds.end()) break;
        if (ContainsId(targetIds, cell->SocketId())) continue;
        // Moves on before the check, so a target that cannot be entered uses up its cell for this
        // step as well.
        const int targetId = *openId++;
        if (!field.Sockets().Contains(targetId) || !field.CanMoveIntoSocket(targetId)) continue;
        actions.emplace_back(MoveAction(cell->SocketId(), targetId));
    }
    return actions;
}

// Takes the ids by value, so that the routine keeps its own copy across the waits. The field and
// the executor are held by reference and must outlive it.
Routine FillTargets(std::vector<int> targetIds, GameField& field, const IExecutor& executor) {
    while (true) {
        std::vector<Routine> moves;
        for (const GameAction& action : NextStepToTargets(field, targetIds)) {
            moves.push_back(action.ExecuteIn(field, executor));
        }
        if (moves.empty()) co_return;
        WAIT(executor.WhenAll(moves));

        std::vector<Routine> acts;
        // Here the cells act in one batch, without the phases that Game keeps apart.
        for (IIndependentCell* cell : field.GetIndependentCells()) acts.push_back(cell->Act(field));
        WAIT(executor.WhenAll(acts));
    }
}

} // namespace

Routine AllSocketsFinalizer::FinishGame(GameField& field, const IExecutor& executor) const {
    return FillFreeSockets(field, executor);
}

Routine AllSocketsFinalizer::FinishClone(GameField& field) const {
    // Runs without the game's executor, so a clone's ending does not depend on the live world.
    return FillFreeSockets(field, foundation::DefaultExecutor::Instance);
}

Routine SpecifiedSocketsFinilizer::FinishGame(GameField& field, const IExecutor& executor) const {
    const std::span<const int> targetIds = _specifiedSockets.Get(field.CurrentPlayer().Id());
    return FillTargets({targetIds.begin(), targetIds.end()}, field, executor);
}

} // namespace ovelin::rules
