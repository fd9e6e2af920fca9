/*
 * Judges a battle that is won by clearing the other players' cells or, when played for score, by
 * holding more cells on a full field. `IsGoalReached` carries the rest: `GetWinner` asks it about
 * players, `IsGameOver` ends a game for score as soon as there is a winner, and `GetRankForPlayer`
 * gives the win rank for it. Other positions are rated by a balance of ranks, built from either
 * cell counts or placement.
 */
#include "rules/strategies/destroy_all_enemies_strategy.h"

#include <algorithm>

#include "engine/core/error.h"
#include "rules/residents/basic_cell.h"

namespace ovelin::rules {

namespace {

constexpr float NoCellsRank = -100;
constexpr float EnclosureRankPerNeighbour = 2;
constexpr float LeastEnclosureRank = 2.1f;

std::size_t CountCells(const GameField& field, const Player& player) {
    return field.GetPlayerBasicCells(player.Id()).size();
}

int CountPlayersWithCells(const GameField& field) {
    int count = 0;
    for (const Player& player : field.Players()) count += CountCells(field, player) > 0 ? 1 : 0;
    return count;
}

/// The first other player, counted from the current one.
const Player& OpponentOf(const Player& player, const GameField& field) {
    for (const Player& other : field.Players()) {
        if (other.Id() != player.Id()) return other;
    }
    throw InvalidOperationError("A battle needs at least two players");
}

float GetMaterialRank(const GameField& field, const Player& player) {
    const std::size_t cells = CountCells(field, player);
    // Losing the last cell takes the rank from 1 to -100, a drop of 101, where any other lost cell
    // costs 1.
    return cells == 0 ? NoCellsRank : static_cast<float>(cells);
}

/// The fewer neighbours a socket has, the harder its cell is to attack.
float GetPlacementRank(std::size_t neighbours) {
    if (neighbours < 2) return 3;
    if (neighbours < 4) return 2;
    if (neighbours < 6) return 1.5f;
    return 1;
}

/// A cell with only its own kind around it cannot be attacked at all.
float GetEnclosureRank(const GameField& field, std::span<const int> nearIds, int playerId) {
    for (const int nearId : nearIds) {
        const auto* neighbour = field.TryGetResidentBySocket<BasicCell>(nearId);
        // A free socket breaks the enclosure just as another player's cell does, and so does a
        // resident that is no basic cell.
        if (!neighbour || neighbour->OwnerId() != playerId) return 0;
    }
    // The floor matters for 0 or 1 neighbours, which would give 0 or 2 and get 2.1 instead. Six
    // neighbours give 12.
    return std::max(EnclosureRankPerNeighbour * static_cast<float>(nearIds.size()),
                    LeastEnclosureRank);
}

float GetPositionalRank(const GameField& field, const Player& player) {
    float rank = 0;
    for (const BasicCell* cell : field.GetPlayerBasicCells(player.Id())) {
        const std::span<const int> nearIds = field.Sockets().GetNearSocketIds(cell->SocketId());
        // A cell with six neighbours adds 12 + 1 = 13 while enclosed and 1 once a single neighbour
        // is missing. One with three adds 6 + 2 = 8, or 2 when open.
        rank += GetEnclosureRank(field, nearIds, player.Id()) + GetPlacementRank(nearIds.size());
    }
    return rank;
}

} // namespace

bool DestroyAllEnemiesStrategy::IsGoalReached(const Player& player, const GameField& field) const {
    // Looked up first, so a field with a single player throws here instead of passing the next
    // test for want of others.
    const Player& opponent = OpponentOf(player, field);
    const auto isCleared = [&](const Player& other) {
        return other.Id() == player.Id() || CountCells(field, other) == 0;
    };
    if (std::ranges::all_of(field.Players(), isCleared)) return true;
    // Strictly more, so equal counts on a full field make no winner.
    return _isForScore && !field.HasFreeSocket() &&
           CountCells(field, player) > CountCells(field, opponent);
}

bool DestroyAllEnemiesStrategy::IsGameOver(const IGame& game) const {
    const GameField& field = game.Field();
    // Covers the sole survivor as well as a field on which nobody has cells left.
    if (CountPlayersWithCells(field) < 2) return true;
    // While two players have cells, only a score can make a winner.
    return _limits.IsRoundPastLimit(field.CurrentRound()) || (_isForScore && GetWinner(field));
}

float DestroyAllEnemiesStrategy::GetRankForPlayer(const Player& player, const IGame& game) const {
    const GameField& field = game.Field();
    // Needs both: a goal reached while the game still runs is rated like any other position.
    if (game.IsOver() && IsGoalReached(player, field)) return WinRank(field);

    // Settled by the player who is ranked and then used for both sides, since a cell count and a
    // placement rank are not on one scale.
    const bool isPositional = player.IsLocal() || player.Id() == Player::LeadingId;
    // An ended game gets this far only without the goal, so running into the round limit undecided
    // passes `LossRank` too, not the 0 of a running game.
    return BalanceOfRanks(game.IsOver() ? LossRank : 0, player, field, [&](const Player& side) {
        return isPositional ? GetPositionalRank(field, side) : GetMaterialRank(field, side);
    });
}

const Player* DestroyAllEnemiesStrategy::GetWinner(const GameField& field) const {
    return FindAwakeWinner(field,
                           [&](const Player& player) { return IsGoalReached(player, field); });
}

std::vector<int> DestroyAllEnemiesStrategy::GetLooseSockets(const IGame& game) const {
    const GameField& field = game.Field();
    std::vector<int> socketIds;
    for (const Player& player : field.Players()) {
        // Skips the leading player whoever is to move, so the list is empty once no other player
        // has cells.
        if (player.Id() == Player::LeadingId) continue;
        for (const BasicCell* cell : field.GetPlayerBasicCells(player.Id())) {
            socketIds.push_back(cell->SocketId());
        }
    }
    return socketIds;
}

} // namespace ovelin::rules
