/*
 * Judges two goals built on target sockets: a contest between players and a shared puzzle. Both
 * rest on one test, whether a cell of the right owner stands on a socket, which feeds the counts,
 * the goal check and the lists of uncovered sockets. Ranks add up cells while the game runs and
 * switch to win or loss values once it is over. Nothing is stored between calls.
 */
#include "rules/strategies/target_strategies.h"

#include <algorithm>

#include "rules/residents/basic_cell.h"

namespace ovelin::rules {

namespace {

constexpr float CellOnTargetRank = 1;
constexpr float CellElsewhereRank = 0.25f;
constexpr float EnoughCellsRank = 0.33f;
// Having no cells weighs as much as a lost game. Being beaten to the targets is worse still, so of
// two lost endings the one without a winner ranks higher.
constexpr float NoCellsRank = -500;
constexpr float OutpaintedRank = -600;

bool Covers(const Player& player, const GameField& field, int socketId) {
    const auto* cell = field.TryGetResidentBySocket<BasicCell>(socketId);
    return cell && cell->OwnerId() == player.Id();
}

} // namespace

std::size_t TargetSocketsStrategy::CountCoveredTargets(const Player& player,
                                                       const GameField& field) const {
    return std::ranges::count_if(_targets.Get(player.Id()),
                                 [&](int socketId) { return Covers(player, field, socketId); });
}

void TargetSocketsStrategy::AppendUncoveredTargets(const Player& player, const GameField& field,
                                                   std::vector<int>& socketIds) const {
    for (const int socketId : _targets.Get(player.Id())) {
        if (!Covers(player, field, socketId)) socketIds.push_back(socketId);
    }
}

bool EnemiesPaintStrategy::IsGameOver(const IGame& game) const {
    const GameField& field = game.Field();
    // Player 0 is the only one whose loss of all cells ends the battle here.
    return Limits().IsRoundPastLimit(field.CurrentRound()) || GetWinner(field) ||
           field.GetPlayerBasicCells(Player::LeadingId).empty();
}

float EnemiesPaintStrategy::GetRankForPlayer(const Player& player, const IGame& game) const {
    const GameField& field = game.Field();
    if (!game.IsOver()) {
        // With two players, 3 cells of which 2 are on targets give 2.25 and a rival's 4 cells
        // elsewhere give 1, so the balance is 1.25. A rival without cells adds 500.
        return BalanceOfRanks(0, player, field,
                              [&](const Player& side) { return GetRank(field, side); });
    }
    // The player's own goal is checked first, so it gets the win rank even if another player has
    // reached its goal too. In round 5 that is about 500.1.
    if (IsGoalReached(player, field)) return WinRank(field);
    const auto hasWon = [&](const Player& other) { return IsGoalReached(other, field); };
    return std::ranges::any_of(field.Players(), hasWon) ? OutpaintedRank : LossRank;
}

float EnemiesPaintStrategy::GetRank(const GameField& field, const Player& player) const {
    const std::size_t cells = field.GetPlayerBasicCells(player.Id()).size();
    if (cells == 0) return NoCellsRank;
    // Quarters add up exactly, so the order of the cells does not matter here.
    const std::size_t onTargets = CountCoveredTargets(player, field);
    return CellOnTargetRank * static_cast<float>(onTargets) +
           CellElsewhereRank * static_cast<float>(cells - onTargets);
}

const Player* EnemiesPaintStrategy::GetWinner(const GameField& field) const {
    return FindAwakeWinner(field,
                           [&](const Player& player) { return IsGoalReached(player, field); });
}

std::vector<int> EnemiesPaintStrategy::GetLooseSockets(const IGame& game) const {
    const GameField& field = game.Field();
    std::vector<int> socketIds;
    AppendUncoveredTargets(field.PlayerChain().GetPlayer(Player::LeadingId), field, socketIds);
    return socketIds;
}

bool FriendsOccupyTargetSocketsStrategy::AreAllGoalsReached(const GameField& field) const {
    return std::ranges::all_of(field.Players(),
                               [&](const Player& player) { return IsGoalReached(player, field); });
}

bool FriendsOccupyTargetSocketsStrategy::IsGameOver(const IGame& game) const {
    const GameField& field = game.Field();
    for (const Player& player : field.Players()) {
        // One player with targets but no cells ends the puzzle for all. A player without targets
        // may have no cells.
        if (field.GetPlayerBasicCells(player.Id()).empty() && CountTargets(player) > 0) return true;
    }
    const bool isPastLimit = Limits().NeedLimitActions()
                                 ? Limits().IsActionPastLimit(field.CurrentAction())
                                 : Limits().IsRoundPastLimit(field.CurrentRound());
    return isPastLimit || AreAllGoalsReached(field);
}

float FriendsOccupyTargetSocketsStrategy::GetRankForPlayer(const Player& /*player*/,
                                                           const IGame& game) const {
    const GameField& field = game.Field();
    // Earliness is taken off a loss, so a later loss ranks higher: about -500.25 in round 2, but
    // -500.05 in round 10.
    if (game.IsOver()) return GetWinner(field) ? WinRank(field) : LossRank - EarlinessRank(field);

    float rank = 0;
    for (const Player& player : field.Players()) {
        // One by one: each addition rounds, and a product would round differently.
        for (auto cells = CountCoveredTargets(player, field); cells > 0; --cells) {
            rank += CellOnTargetRank;
        }
        const std::size_t cells = field.GetPlayerBasicCells(player.Id()).size();
        // The bonus depends on the number of cells, wherever they stand: with 3 targets, 2 covered
        // and a third cell elsewhere add about 2.33. A player without targets always gets it.
        if (cells >= CountTargets(player)) rank += EnoughCellsRank;
    }
    return rank;
}

const Player* FriendsOccupyTargetSocketsStrategy::GetWinner(const GameField& field) const {
    return AreAllGoalsReached(field) ? &field.PlayerChain().GetPlayer(Player::LeadingId) : nullptr;
}

std::vector<int> FriendsOccupyTargetSocketsStrategy::GetLooseSockets(const IGame& game) const {
    const GameField& field = game.Field();
    std::vector<int> socketIds;
    // A socket that is an uncovered target of two players is listed twice.
    for (const Player& player : field.Players()) AppendUncoveredTargets(player, field, socketIds);
    return socketIds;
}

} // namespace ovelin::rules
