/*
 * Wires up a game in the initializer list, each part from those before it: the player data needs
 * the field's chain, the strategy needs the player data, and the game takes them all.
 */
#include "rules/game/game_setup.h"

#include "rules/game/match_rules.h"

namespace ovelin::rules {

// Members are initialised in the order of their declarations, so reordering the struct could hand
// on parts that are not built yet.
GameSetup::GameSetup(const LevelVariant& level, std::span<const SocketLayout> sockets,
                     const IExecutor& executor, std::shared_ptr<ICellViewFactory> cellViewFactory)
    : Field(MakeRef<GameField>(std::move(cellViewFactory),
                               CreatePlayerChain(level, ChoosePlayerChainStrategy(level)),
                               std::make_shared<const Sockets>(sockets), level.GameMode)),
      Events(MakeRef<GameEvents>()),
      Players(level, Field->PlayerChain()),
      Strategy(CreateGameStrategy(level, Players)),
      DecisionTrees(CreateDecisionTreeFactory(level.GameMode, Strategy)),
      Game(MakeRef<rules::Game>(executor, Field, Events, Strategy, CreateGameFinalizer(level))) {}

} // namespace ovelin::rules
