/*
 * Translates a level's mode, goal and player records into the objects that a game is played with.
 * Each function makes its own choice from the level and keeps no state, so they can be called
 * separately. The order matters only where one result feeds another: the chain strategy goes into
 * the player chain, and the game strategy into the decision trees. Modes and abilities without a
 * rule end in an exception, while chain strategies and finalizers fall back to a default.
 */
#include "rules/game/match_rules.h"

#include <algorithm>

#include "engine/core/error.h"
#include "rules/search/cooperate_decision_tree.h"
#include "rules/search/pvp_decision_tree.h"
#include "rules/strategies/destroy_all_enemies_strategy.h"
#include "rules/strategies/target_strategies.h"
#include "rules/strategies/train_game_strategy.h"

namespace ovelin::rules {

std::shared_ptr<const IGameStrategy> CreateGameStrategy(const LevelVariant& level,
                                                        const PlayerDataProvider& players) {
    const MoveLimits limits(level);
    // One player with targets is enough to make it a target level.
    const bool hasTargets = std::ranges::any_of(level.PlayerDatas, [](const PlayerData& player) {
        return !player.SocketsToOccupy.empty();
    });

    switch (level.GameMode) {
        case GameMode::Train: return std::make_shared<TrainGameStrategy>();
        case GameMode::Puzzle:
            if (hasTargets)
                return std::make_shared<FriendsOccupyTargetSocketsStrategy>(limits, players);
            throw InvalidOperationError("Режим кооператива без целевых сокетов не поддерживается");
        case GameMode::Battle:
            if (hasTargets) return std::make_shared<EnemiesPaintStrategy>(limits, players);
            return std::make_shared<DestroyAllEnemiesStrategy>(limits, level.GameGoal);
    }
    // Reached only by a mode that no case takes, since each case returns or throws.
    throw ArgumentOutOfRangeError("gameMode");
}

const IPlayerChainStrategy& ChoosePlayerChainStrategy(const LevelVariant& level) {
    // The goal alone does not decide: a painting level that is neither a puzzle nor a battle gets
    // the regular order.
    if (level.GameGoal == GameGoal::PaintSockets) {
        if (level.GameMode == GameMode::Puzzle) return FriendsPaintPlayerChainStrategy::Instance;
        if (level.GameMode == GameMode::Battle) return EnemiesPaintPlayerChainStrategy::Instance;
    }
    return RegularPlayerChainStrategy::Instance;
}

std::shared_ptr<const IGameFinalizer> CreateGameFinalizer(const LevelVariant& level) {
    // Both conditions count, so a battle with another goal leaves its board as it is.
    if (level.GameMode == GameMode::Battle && level.GameGoal == GameGoal::GetScore) {
        return std::make_shared<AllSocketsFinalizer>();
    }
    return std::make_shared<EmptyFinilizer>();
}

DecisionTreeFactory CreateDecisionTreeFactory(GameMode gameMode,
                                              std::shared_ptr<const IGameStrategy> strategy) {
    // The mode is checked when a tree is asked for, not here, so that a setup can be built for a
    // lesson too. The lambda shares ownership of the strategy and hands it to each tree, so trees
    // may outlive the setup.
    return [gameMode, strategy = std::move(strategy)](int depth) -> std::unique_ptr<IDecisionTree> {
        if (gameMode == GameMode::Battle) return std::make_unique<PvPDecisionTree>(depth, strategy);
        if (gameMode == GameMode::Puzzle) {
            return std::make_unique<CooperateDecisionTree>(depth, strategy);
        }
        throw InvalidOperationError("неизвестный тип игры");
    };
}

Ref<Inventory> InventoryFactory::Create(std::span<const InventorySlotData> slots) {
    auto inventory = MakeRef<Inventory>();
    for (const InventorySlotData& slot : slots) {
        switch (slot.AbilityType) {
            // An empty choice takes no slot, so later slots move up.
            case AbilityType::SelectAbility: break;
            case AbilityType::Bomb: inventory->AddSlot<SpawnBombAbility>(slot); break;
            case AbilityType::SocketFreezing: inventory->AddSlot<BlockSocketAbility>(slot); break;
            // The half-filled inventory is dropped with the exception.
            default: throw ArgumentOutOfRangeError("abilityType");
        }
    }
    return inventory;
}

Ref<PlayerChain> CreatePlayerChain(const LevelVariant& level,
                                   const IPlayerChainStrategy& strategy) {
    const bool shareInventory = level.GameMode == GameMode::Puzzle;
    std::vector<Player> players;
    Ref<Inventory> inventory;
    for (const PlayerData& record : level.PlayerDatas) {
        // The first record always creates an inventory. With three players, a puzzle makes one and
        // ignores the slots of the other two records, while a battle makes three.
        if (!inventory || !shareInventory)
            inventory = InventoryFactory::Create(record.InventorySlots);
        // The size before the insertion is the new player's id, so ids match positions in the
        // list: 0, 1, 2.
        players.emplace_back(static_cast<int>(players.size()),
                             record.PlayerType != PlayerType::Computer, inventory,
                             record.IsSleeping, record.SocketsToOccupy, record.CellType);
    }
    return MakeRef<PlayerChain>(strategy, std::move(players), shareInventory);
}

} // namespace ovelin::rules
