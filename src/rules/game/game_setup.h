#pragma once

#include <memory>
#include <span>

#include "rules/game/game.h"
#include "rules/level/player_data_provider.h"
#include "rules/search/decision_tree.h"

namespace ovelin::rules {

/// A whole game of a level on one device, with its board still empty.
struct GameSetup {
    /// Without a factory the game has no views, and with the `DefaultExecutor` it needs no world.
    GameSetup(const LevelVariant& level, std::span<const SocketLayout> sockets,
              const IExecutor& executor = foundation::DefaultExecutor::Instance,
              std::shared_ptr<ICellViewFactory> cellViewFactory = nullptr);

    Ref<GameField> Field;
    Ref<GameEvents> Events;
    PlayerDataProvider Players;
    std::shared_ptr<const IGameStrategy> Strategy;
    DecisionTreeFactory DecisionTrees;
    Ref<IGame> Game;
};

} // namespace ovelin::rules
