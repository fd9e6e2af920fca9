#pragma once

#include "board/sockets/highligh_parameters.h"

namespace ovelin::rules {
class GameAction;
}

/// How the target of each kind of action is shown.
namespace ovelin::board::SocketActionExtensions {

inline constexpr Color ReferenceColor = Color::White();

/// A border for a jump, a border and a fill for a reproduction, a red fill for an ability.
HighlighParameters GetHighlight(const rules::GameAction& action);

HighlighParameters CreateMoveHighlighParameters();
HighlighParameters CreateReproductHighlighParameters();

} // namespace ovelin::board::SocketActionExtensions
