/*
 * Marks sockets and changes the mood of cells once a game is decided. Both entry points walk the
 * cells of each player and take the head of the player chain as the first player; the puzzle mode
 * judges each cell by its socket instead.
 */
#include "match/game_over/defeat_marks.h"

#include <algorithm>

#include "board/sockets/socket_view.h"
#include "cellviews/living/living_cell_view.h"
#include "rules/field/socket_ids.h"
#include "rules/residents/basic_cell.h"
#include "rules/strategies/game_strategy.h"

namespace ovelin::match {
namespace {

using namespace rules;

cellviews::LivingCellView& ViewOf(const BasicCell& cell) {
    // Needs a cell whose view is a living one, since the result of `Of` is dereferenced at once.
    return *cellviews::LivingCellView::Of(cell.CellView());
}

bool BlocksAnotherColour(const BasicCell& cell, const Player& owner, const GameField& field) {
    const auto wantsSocket = [&cell](const Player& player) {
        return ContainsId(player.TargetSocketIds(), cell.SocketId());
    };
    // A cell on its own colour's target is not to blame even if another player wants that socket
    // too, and neither is one on a socket that nobody wants.
    return !wantsSocket(owner) && std::ranges::any_of(field.Players(), wantsSocket);
}

} // namespace

void ShowWhatWentWrong(const IGame& game, const IGameStrategy& strategy, GameMode gameMode) {
    const GameField& field = game.Field();
    for (const int id : strategy.GetLooseSockets(game))
        field.Sockets().GetSocketViewAs<board::SocketView>(id).HighlighAsLoose();

    for (const Player& player : field.Players()) {
        for (const BasicCell* cell : field.GetPlayerBasicCells(player.Id())) {
            const bool isToBlame = gameMode == GameMode::Puzzle
                                       ? BlocksAnotherColour(*cell, player, field)
                                       : &player == &field.PlayerChain().First();
            if (isToBlame) ViewOf(*cell).BecomeSad();
        }
    }
}

void ShowWhoWon(const GameField& field) {
    for (const Player& player : field.Players()) {
        for (const BasicCell* cell : field.GetPlayerBasicCells(player.Id())) {
            if (&player == &field.PlayerChain().First()) ViewOf(*cell).BecomeSad();
            else ViewOf(*cell).BecomeHappy();
        }
    }
}

} // namespace ovelin::match
