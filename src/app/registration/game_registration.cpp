/*
 * Describes to the container how a match's rules objects are built from the variant that the
 * `MatchRoot` has selected. The factories find each other by type: the player chain leads to the
 * player data, the chain and the sockets to the field, and field, events and strategy to the game,
 * whose strategy the search shares. Each factory takes a `Scope`, so none can run while the
 * builder is still being filled. The scope must therefore hold everything they name by the time
 * the first of them is resolved, not by the time it is registered.
 */
#include "app/registration/game_registration.h"

#include "board/sockets/socket_layouts.h"
#include "cellviews/cell_view_factory.h"
#include "engine/container/container_builder.h"
#include "engine/core/memory/share_counted.h"
#include "engine/scene/world.h"
#include "match/match_root.h"
#include "match/setup/game_field_initializer.h"
#include "match/setup/player_chain_factory.h"
#include "rules/game/game.h"
#include "rules/game/match_rules.h"
#include "rules/level/specified_sockets.h"
#include "rules/search/best_actions_calculator.h"
#include "rules/strategies/game_strategy.h"

namespace ovelin::app::GameRegistration {
namespace {

using namespace match;
using namespace rules;

// The reference points into the `MatchRoot`, so it is good for as long as that object lives.
const LevelVariant& LevelOf(Scope& scope) {
    return scope.Resolve<MatchRoot>()->SelectedVariant;
}

const Scenes& LoadedScenes() {
    return World::Current().GetScenes();
}

void RegisterPlayers(ContainerBuilder& builder) {
    // Two choices meet here: the level decides the turn order, and whichever `IPlayerChainFactory`
    // the scope has decides how the players are made.
    const auto chain = [](Scope& scope) {
        const IPlayerChainStrategy& turnOrder = ChoosePlayerChainStrategy(LevelOf(scope));
        return ShareCounted(scope.Resolve<IPlayerChainFactory>()->Create(turnOrder));
    };
    const auto records = [](Scope& scope) {
        return std::make_shared<PlayerDataProvider>(LevelOf(scope), *scope.Resolve<PlayerChain>());
    };
    const auto targets = [](Scope& scope) {
        // The targets are built on the same `PlayerDataProvider` that the strategy, the
        // initializer and the search get. That is why the provider has to be a single instance.
        return std::make_shared<SpecifiedSockets>(*scope.Resolve<PlayerDataProvider>());
    };
    builder.Register<SpChainFactory, IPlayerChainFactory>().SingleInstance();
    builder.Register<PlayerChain>(chain).SingleInstance();
    builder.Register<PlayerDataProvider>(records).SingleInstance();
    builder.Register<SpecifiedSockets>(targets).SingleInstance();
}

void RegisterField(ContainerBuilder& builder, const IExecutor& executor) {
    // The layouts are read from the scenes that are loaded when the sockets are first resolved, so
    // the level must be loaded by then.
    const auto sockets = [](Scope&) {
        return std::make_shared<Sockets>(board::ReadSocketLayouts(LoadedScenes()));
    };
    const auto field = [](Scope& scope) {
        return ShareCounted(MakeRef<GameField>(scope.Resolve<ICellViewFactory>(),
                                               Ref(*scope.Resolve<PlayerChain>()),
                                               scope.Resolve<Sockets>(), LevelOf(scope).GameMode));
    };
    // `executor` is captured by reference and used when the factory runs, long after
    // `RegisterField` has returned. It has to outlive the scope, which is why a temporary must not
    // be passed.
    const auto initializer = [&executor](Scope& scope) {
        // The cast gives null when the scope still has the `NullCellViewFactory`. `markTarget`
        // then does nothing, and the board is filled without marks for its targets.
        const auto views = std::dynamic_pointer_cast<cellviews::CellViewFactory>(
            scope.Resolve<ICellViewFactory>());
        const auto markTarget = [views](const board::SocketToOccupy& target) {
            if (views) views->CreateTargetSocket(target);
        };
        return std::make_shared<GameFieldInitializer>(
            LoadedScenes(), executor, *scope.Resolve<GameField>(),
            *scope.Resolve<PlayerDataProvider>(), markTarget);
    };
    builder.Register<Sockets>(sockets).SingleInstance();
    // A default that lets the field be built without views. `MatchRegistration` puts its own
    // factory over it afterwards.
    builder.Register<NullCellViewFactory, ICellViewFactory>().SingleInstance();
    builder.Register<GameField>(field).SingleInstance();
    builder.Forward<GameField, IRoundsCounter>();
    builder.Register<GameFieldInitializer>(initializer).SingleInstance();
}

void RegisterRules(ContainerBuilder& builder, const IExecutor& executor) {
    const auto strategy = [](Scope& scope) {
        // The container knows no constness, and a strategy has nothing that could be changed.
        return std::const_pointer_cast<IGameStrategy>(
            CreateGameStrategy(LevelOf(scope), *scope.Resolve<PlayerDataProvider>()));
    };
    const auto events = [](Scope&) { return ShareCounted(MakeRef<GameEvents>()); };
    // The game shares its field, events and strategy with the rest of the scope, but the finalizer
    // is made on the spot and cannot be resolved by others.
    const auto game = [&executor](Scope& scope) {
        return ShareCounted(MakeRef<Game>(
            executor, Ref(*scope.Resolve<GameField>()), Ref(*scope.Resolve<GameEvents>()),
            scope.Resolve<IGameStrategy>(), CreateGameFinalizer(LevelOf(scope))));
    };
    // Nothing here registers the `MatchRoot` itself. The forward lets it answer for
    // `IRoundsLimit`, just as the field above answers for `IRoundsCounter`.
    builder.Forward<MatchRoot, IRoundsLimit>();
    builder.Register<IGameStrategy>(strategy).SingleInstance();
    builder.Register<GameEvents>(events).SingleInstance();
    builder.Register<IGame>(game).SingleInstance();
}

void RegisterSearch(ContainerBuilder& builder) {
    // The trees get the very strategy that the game plays by, so the search and the game judge by
    // the same rules.
    const auto trees = [](Scope& scope) {
        return std::make_shared<DecisionTreeFactory>(
            CreateDecisionTreeFactory(LevelOf(scope).GameMode, scope.Resolve<IGameStrategy>()));
    };
    const auto calculator = [](Scope& scope) {
        const auto level = scope.Resolve<MatchRoot>();
        // The `MatchRoot` goes in twice, once for its stored moves and once as itself.
        return std::make_shared<BestActionsCalculator>(*scope.Resolve<DecisionTreeFactory>(),
                                                       *scope.Resolve<PlayerDataProvider>(),
                                                       level->SerializedMoves, *level);
    };
    builder.Register<DecisionTreeFactory>(trees).SingleInstance();
    builder.Register<BestActionsCalculator>(calculator).SingleInstance();
}

} // namespace

void RegisterGame(ContainerBuilder& builder, const IExecutor& executor) {
    RegisterPlayers(builder);
    RegisterField(builder, executor);
    RegisterRules(builder, executor);
    RegisterSearch(builder);
}

} // namespace ovelin::app::GameRegistration
