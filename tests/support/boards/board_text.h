#pragma once

#include <string>
#include <string_view>

#include "rules/field/game_field.h"

// A board as text: one word for each socket, in the order of the graph.
//
//     .    free                      #    block
//     0    a cell of player 0        ##   bomb-resistant block
//     z0   the same, asleep          *3   frozen for 3 turns
//     b2   a bomb with a fuse of 2   T1   a teleport of group 1
//     j5   jelly with the seed 5

namespace ovelin::test {

/// Adds the residents, with views from the field's factory, links the teleports and lists the
/// current player's actions. Sockets beyond the last word stay free.
void Populate(rules::GameField& field, std::string_view board);

/// The words, joined by single blanks.
std::string BoardText(const rules::GameField& field);

/// A jump as "3>5", a reproduction as "3+4", the same through teleports as "3~>9" and "3~+9", and
/// the use of slot 0 on socket 7 as "0@7".
std::string ActionText(const rules::GameAction& action);
std::string ActionsText(std::span<const rules::GameAction> actions);

} // namespace ovelin::test
