#pragma once

#include <memory>
#include <span>

#include "rules/game/finalizers.h"
#include "rules/level/player_data_provider.h"
#include "rules/players/player_chain_strategies.h"
#include "rules/search/decision_tree.h"
#include "rules/strategies/game_strategy.h"

// Which rules a level is played by, from its mode, its goal and its players.

namespace ovelin::rules {

/// Throws `InvalidOperationError` for a puzzle without target sockets.
std::shared_ptr<const IGameStrategy> CreateGameStrategy(const LevelVariant& level,
                                                        const PlayerDataProvider& players);

const IPlayerChainStrategy& ChoosePlayerChainStrategy(const LevelVariant& level);

std::shared_ptr<const IGameFinalizer> CreateGameFinalizer(const LevelVariant& level);

/// A lesson has no search: its factory throws `InvalidOperationError` when it is called.
DecisionTreeFactory CreateDecisionTreeFactory(GameMode gameMode,
                                              std::shared_ptr<const IGameStrategy> strategy);

namespace InventoryFactory {
/// A slot for each record that names an ability.
Ref<Inventory> Create(std::span<const InventorySlotData> slots);
} // namespace InventoryFactory

/// The players of a game on one device, numbered from 0. Those of a puzzle all hold the inventory
/// of the first.
Ref<PlayerChain> CreatePlayerChain(const LevelVariant& level, const IPlayerChainStrategy& strategy);

} // namespace ovelin::rules
