/*
 * Judges a finished field by the strategy's winner first and then, in a level with a score goal,
 * by the number of cells held.
 */
#include "match/game_over/verdict.h"

#include "rules/level/level_variant.h"
#include "rules/strategies/game_strategy.h"

namespace ovelin::match {

using namespace rules;

bool IsWon(const GameField& field, const IGameStrategy& strategy, const LevelVariant& level) {
    const Player* winner = strategy.GetWinner(field);
    if (winner && winner->Id() == Player::LeadingId) return true;
    // With CellsCountToGet at 12, holding 12 cells wins even if the strategy names another winner
    // or none.
    return level.GameGoal == GameGoal::GetScore &&
           std::ssize(field.GetPlayerBasicCells(Player::LeadingId)) >= level.CellsCountToGet;
}

} // namespace ovelin::match
