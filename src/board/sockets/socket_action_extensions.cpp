/*
 * Chooses a highlight from what an action says about itself.
 */
#include "board/sockets/socket_action_extensions.h"

#include "rules/actions/game_action.h"

namespace ovelin::board::SocketActionExtensions {
namespace {

constexpr Color AbilityColor{1, 0, 0};

} // namespace

HighlighParameters GetHighlight(const rules::GameAction& action) {
    // An action without a source socket counts as an ability, whatever `Reproduct` holds. With a
    // source, an empty `Reproduct` is taken as a move.
    if (!action.SourceSocketId()) return {AbilityColor, true, nullptr, false};
    return action.Reproduct().value_or(false) ? CreateReproductHighlighParameters()
                                              : CreateMoveHighlighParameters();
}

HighlighParameters CreateMoveHighlighParameters() {
    return {ReferenceColor, false, nullptr, true};
}

HighlighParameters CreateReproductHighlighParameters() {
    // Differs from a move only in the fill, which is enough to make the two unequal.
    return {ReferenceColor, true, nullptr, true};
}

} // namespace ovelin::board::SocketActionExtensions
