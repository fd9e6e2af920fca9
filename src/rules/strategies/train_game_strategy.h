#pragma once

#include "rules/strategies/game_strategy.h"

namespace ovelin::rules {

/// A lesson. The rules never end it; its last step stops the game, which the pupil then has won.
class TrainGameStrategy final : public IGameStrategy {
public:
    bool IsGameOver(const IGame&) const override { return false; }
    float GetRankForPlayer(const Player&, const IGame&) const override { return 0; }
    const Player* GetWinner(const GameField& field) const override {
        return &field.PlayerChain().GetPlayer(Player::LeadingId);
    }
    std::vector<int> GetLooseSockets(const IGame&) const override { return {}; }
};

} // namespace ovelin::rules
