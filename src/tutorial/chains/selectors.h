#pragma once

#include <vector>

#include "tutorial/chains/match_event_chain_builder.h"

// The words in which a script names sockets, cells and moves.
namespace ovelin::tutorial {

SocketIdsSelector Sockets(std::vector<int> socketIds);
/// The socket of the current player's oldest cell, if he has one.
std::vector<int> FirstCell(const rules::GameField& field);
/// The sockets of all of a player's cells.
SocketIdsSelector SocketsOf(int playerId);

MatchEventChainBuilder::CellsSelector CellsOf(int playerId);

using ActionFilter = board::TrainHighlightedActions::Filter;

bool IsReproduction(const rules::GameAction& action);
bool IsJump(const rules::GameAction& action);
ActionFilter AnyActionInto(int socketId);
ActionFilter ReproductionInto(int socketId);

} // namespace ovelin::tutorial
