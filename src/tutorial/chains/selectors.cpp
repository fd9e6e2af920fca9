/*
 * Turns short phrases of a script into functions that are evaluated later against the field or an
 * action. The factories capture their numbers by value, so a selector stays valid after the
 * script's constructor has returned. FirstCell, IsReproduction and IsJump need no number and are
 * passed by name.
 */
#include "tutorial/chains/selectors.h"

#include "rules/game/game.h"
#include "rules/residents/basic_cell.h"

namespace ovelin::tutorial {

using rules::GameAction;
using rules::GameField;

SocketIdsSelector Sockets(std::vector<int> socketIds) {
    return [socketIds = std::move(socketIds)](const GameField&) { return socketIds; };
}

std::vector<int> FirstCell(const GameField& field) {
    const auto cells = field.GetCurrentPlayerBasicCells();
    if (cells.empty()) return {};
    return {cells.front()->SocketId()};
}

SocketIdsSelector SocketsOf(int playerId) {
    return [playerId](const GameField& field) {
        std::vector<int> socketIds;
        for (const rules::BasicCell* cell : field.GetPlayerBasicCells(playerId))
            socketIds.push_back(cell->SocketId());
        return socketIds;
    };
}

MatchEventChainBuilder::CellsSelector CellsOf(int playerId) {
    return [playerId](const rules::IGame& game) {
        const auto cells = game.Field().GetPlayerBasicCells(playerId);
        // Copies the pointers into a list of its own, which stays as it is when the field's list
        // changes.
        return std::vector(cells.begin(), cells.end());
    };
}

bool IsReproduction(const GameAction& action) {
    return action.Is<rules::ReproductAction>();
}

bool IsJump(const GameAction& action) {
    return action.Is<rules::MoveAction>();
}

ActionFilter AnyActionInto(int socketId) {
    return [socketId](const GameAction& action) { return action.TargetSocketId() == socketId; };
}

// With 5, a reproduction into 5 passes, but a jump into 5 and a reproduction into 6 do not.
ActionFilter ReproductionInto(int socketId) {
    return [socketId](const GameAction& action) {
        return IsReproduction(action) && action.TargetSocketId() == socketId;
    };
}

} // namespace ovelin::tutorial
