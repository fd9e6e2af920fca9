/*
 * Fills the scope of one match and starts it. `RegisterMatch` first adds the game's rules with
 * their defaults, then the views, moves, touch, screens and menus around them, some of which
 * replace those defaults. Nothing runs until `Match` is resolved: `CreateMatch` then brings the
 * listeners to life and builds the `Match` last. The `MatchRoot` and the match camera come from
 * the level's scope, while the touch filters are registered into this same scope by the level's
 * match factory.
 */
#include "app/registration/match_registration.h"

#include "app/registration/common_registration.h"
#include "app/registration/game_registration.h"
#include "app/registration/multiplayer_registration.h"
#include "board/touch/socket_touch_listener.h"
#include "board/touch/sp_socket_touch_handler.h"
#include "campaign/statistics/feedback_menu.h"
#include "cellviews/cell_view_factory.h"
#include "engine/core/error.h"
#include "foundation/async/disposable.h"
#include "foundation/cameras/camera_curtain.h"
#include "foundation/sounds/ovelin_sounds.h"
#include "match/game_over/in_place_restart.h"
#include "match/game_over/sp_game_over_handler.h"
#include "match/game_over/victory.h"
#include "match/hints/hinter.h"
#include "match/match.h"
#include "match/match_root.h"
#include "match/moves/computer_action_performer.h"
#include "match/moves/move_feedback.h"
#include "match/moves/sp_action_performer.h"
#include "match/screens/abilities/inventory_block.h"
#include "match/screens/abilities/inventory_view.h"
#include "match/screens/countdown/moves_count_down.h"
#include "match/screens/game_over/chapter_completed_menu.h"
#include "match/screens/game_over/hard_levels_completed_menu.h"
#include "match/screens/game_over/sp_battle_game_over_menu.h"
#include "match/screens/game_over/sp_success_game_over_menu.h"
#include "match/screens/game_over/sp_success_puzzle_game_over_menu.h"
#include "match/screens/in_game/in_game_menu.h"
#include "match/screens/in_game/in_game_menu_view.h"
#include "match/screens/instructions/instructions_menu.h"
#include "match/screens/pause/pause_button.h"
#include "match/screens/pause/sp_pause_menu.h"
#include "match/screens/score/progress_indicators.h"
#include "match/screens/score/score_menu.h"
#include "rules/players/player_cells_behaviour.h"

namespace ovelin::app::MatchRegistration {
namespace {

using namespace board;
using namespace foundation;
using namespace match;
using campaign::MatchType;
using rules::GameActionHistory;
using rules::IGame;
using rules::PlayerCellsBehaviour;
using rules::PlayerDataProvider;

SceneObject& RootOf(Scope& scope) {
    return scope.Resolve<MatchRoot>()->Object();
}

void RegisterCellViews(ContainerBuilder& builder) {
    // The view factory may resolve the player data but not the `GameField`: the field asks for an
    // `ICellViewFactory` while it is being built, so the two would wait on each other.
    const auto factory = [](Scope& scope) {
        return std::make_shared<cellviews::CellViewFactory>(
            RootOf(scope), *scope.Resolve<PlayerDataProvider>(), *scope.Resolve<OvelinSounds>());
    };
    const auto cues = [](Scope& scope) {
        return std::make_shared<PlayerCellsBehaviour>(*scope.Resolve<rules::GameEvents>(),
                                                      *scope.Resolve<IGame>());
    };
    builder.Register<cellviews::CellViewFactory>(factory).SingleInstance();
    // This takes the place of the `NullCellViewFactory` from `RegisterGame`, and so has to be
    // registered after it.
    builder.Forward<cellviews::CellViewFactory, rules::ICellViewFactory>();
    builder.Register<PlayerCellsBehaviour>(cues).SingleInstance();
}

void RegisterMoves(ContainerBuilder& builder) {
    const auto history = [](Scope& scope) {
        return std::make_shared<GameActionHistory>(*scope.Resolve<IGame>(),
                                                   *scope.Resolve<PlayerDataProvider>(),
                                                   scope.Resolve<MoveFeedback>());
    };
    builder.Register<EnumeratorLock>().SingleInstance();
    builder.Register<MoveFeedback>().SingleInstance();
    // The history has to be a single instance because the touch blocker consults it too, and both
    // must see the same moves.
    builder.Register<GameActionHistory>(history).SingleInstance();
    builder.Register<SpActionPerformer>().SingleInstance();
    builder.Register<ComputerActionPerformer>().SingleInstance();
    builder.Register<Hinter>().SingleInstance();
}

/// Who performs the moves, who seats the players, and who sees to the end.
void RegisterMatchType(ContainerBuilder& builder, MatchType matchType) {
    // Stored in the scope so that `CreateMatch` can read it back when it chooses what to start.
    builder.RegisterInstance(std::make_shared<MatchType>(matchType));
    // Each branch settles who performs the moves. Another value throws during registration, before
    // a match exists, and `CreateMatch` relies on that when it tests for one type and takes the
    // other for granted.
    if (matchType == MatchType::Singleplayer)
        builder.Forward<SpActionPerformer, IGameActionPerformer>();
    else if (matchType == MatchType::Multiplayer)
        MultiplayerRegistration::RegisterNetworkMatch(builder);
    else throw ArgumentOutOfRangeError("matchType");
}

void RegisterTouch(ContainerBuilder& builder) {
    // The handler asks for the interface `IGameActionPerformer`, so the same touch code serves
    // both match types; `RegisterMatchType` has decided who stands behind it.
    const auto handler = [](Scope& scope) {
        return std::make_shared<SpSocketTouchHandler>(
            scope.Resolve<IGameActionPerformer>(), *scope.Resolve<OvelinSounds>(),
            *scope.Resolve<rules::GameField>(), scope.Resolve<IHighlightedActions>(),
            scope.Resolve<MoveFeedback>());
    };
    const auto listener = [](Scope& scope) {
        return std::make_shared<SocketTouchListener>(
            RootOf(scope), scope.Resolve<ISocketTouchHandler>(), *scope.Resolve<IMatchCamera>(),
            scope.Resolve<ISocketTouchBlocker>());
    };
    builder.Register<SpSocketTouchHandler>(handler).SingleInstance();
    builder.Forward<SpSocketTouchHandler, ISocketTouchHandler>();
    // One handler answers for both interfaces. When a lesson clears the highlights through
    // `IClearSocketHiglight`, it acts on the same object that receives the touches.
    builder.Forward<SpSocketTouchHandler, IClearSocketHiglight>();
    builder.Register<SocketTouchListener>(listener).SingleInstance();
}

void RegisterScreenFramework(ContainerBuilder& builder) {
    // Two cameras are at work here: the curtain belongs to the match camera, while the screens are
    // shown with the menu camera.
    const auto curtain = [](Scope& scope) {
        return std::make_shared<CameraCurtain>(scope.Resolve<IMatchCamera>()->Camera());
    };
    const auto viewData = [](Scope& scope) {
        return std::make_shared<ViewData>(RootOf(scope), scope.Resolve<IMenuCamera>()->Camera());
    };
    builder.Register<CameraCurtain>(curtain).SingleInstance();
    builder.Register<ViewData>(viewData).SingleInstance();
    CommonRegistration::RegisterScreenNavigator(builder);
    CommonRegistration::RegisterCommonPopups(builder);
}

void RegisterInGameMenu(ContainerBuilder& builder) {
    builder.Register<InGameMenu>();
    builder.Register<InGameMenuView>([](Scope& scope) {
        // The view is part of the level's scene and is not created here. Without an active one the
        // factory returns null, and whoever resolves `InGameMenuView` has to allow for that.
        auto* view = CommonRegistration::FindInScenes<InGameMenuView>(scope);
        return view ? Share(*view) : nullptr;
    });
    builder.Forward<InGameMenuView, IMatchProcessView>();

    builder.Register<MovesCountDown>();
    builder.Register<MovesCountDownHolder>().SingleInstance();
    // The countdown is resolved anew at each call of the factory, not when the factory is made.
    // The captured handle keeps the scope reachable for those later calls.
    builder.Register<MovesCountDownFactory>([](Scope& scope) {
        return std::make_shared<MovesCountDownFactory>(
            [home = Share(scope)] { return home->Resolve<MovesCountDown>(); });
    });

    builder.Register<InventoryBlock>().SingleInstance();
    builder.Register<InventoryViewFactory>([](Scope& scope) {
        return std::make_shared<InventoryViewFactory>(
            [home = Share(scope)](rules::Player& player, SceneObject& parent) {
                // The player and the parent differ from call to call and come from the caller, so
                // they cannot be registered. `Construct` combines them with the scope.
                return Construct<InventoryView>(*home, player, parent);
            });
    });

    builder.Register<PauseButton>().SingleInstance();
    builder.Register<SpPauseMenu>();
    builder.Register<campaign::FeedbackMenu>();
    builder.Register<InstructionsMenu>();
}

void RegisterScoreMenu(ContainerBuilder& builder) {
    builder.Register<ScoreMenuFactory>([](Scope& scope) {
        // The services are resolved when a menu is asked for. The menu takes the concrete
        // `CellViewFactory`, not the interface, so it depends on `RegisterCellViews`.
        return std::make_shared<ScoreMenuFactory>([home = Share(scope)](SceneObject& parent) {
            return std::make_shared<ScoreMenu>(parent, *home->Resolve<rules::PlayerChain>(),
                                               *home->Resolve<InventoryViewFactory>(),
                                               *home->Resolve<cellviews::CellViewFactory>(),
                                               *home->Resolve<rules::GameField>(),
                                               *home->Resolve<rules::GameEvents>());
        });
    });
}

DisposablePtr CreateProgressIndicator(Scope& scope, const std::vector<SceneObject*>& parents) {
    const auto matchRoot = scope.Resolve<MatchRoot>();
    // Levels with another goal have nothing to indicate. They get an empty disposable instead of
    // null, so the caller can treat the result alike in both cases. `parents` is not read on this
    // path and may be empty.
    if (matchRoot->GameGoal() != rules::GameGoal::GetScore) return Disposable<>::Empty();

    const ProgressIndicator::Services services{
        scope.Resolve<CompositeDisposable>(), *scope.Resolve<rules::GameEvents>(),
        *scope.Resolve<rules::GameField>(), *scope.Resolve<cellviews::CellViewFactory>()};
    // The indicator uses the first parent alone: of three parents, the second and third stay
    // untouched. With an empty list `at(0)` throws `std::out_of_range`.
    return std::make_shared<ExactScoreProgressIndicator>(*parents.at(0), services, *matchRoot);
}

void RegisterGameOver(ContainerBuilder& builder) {
    builder.Register<Victory>().SingleInstance();
    builder.Register<InPlaceRestart>().SingleInstance();
    // Registered for every match type, but `CreateMatch` resolves it for single player only. In a
    // multiplayer match the registration by itself starts nothing.
    builder.Register<SpGameOverHandler>().SingleInstance();

    // The menus, unlike the three services above, are not single instances.
    builder.Register<SpSuccessGameOverMenu>();
    builder.Register<SpSuccessPuzzleGameOverMenu>();
    builder.Register<ChapterCompletedMenu>();
    builder.Register<HardLevelsCompletedMenu>();
    builder.Register<SpBattleGameOverMenu>();
}

// The listeners are resolved before the `Match` is built, so they are in place by the time it
// exists. A new service that works by listening alone has to be resolved here as well, since
// registering it does not create it.
std::shared_ptr<Match> CreateMatch(Scope& scope) {
    // Nobody calls these: they listen from the moment they exist.
    scope.Resolve<SocketTouchListener>();
    scope.Resolve<ComputerActionPerformer>();
    // The network side is started at this same point, so either type has its part ready before the
    // `Match` is built.
    if (*scope.Resolve<MatchType>() == MatchType::Singleplayer) scope.Resolve<SpGameOverHandler>();
    else MultiplayerRegistration::StartNetworkMatch(scope);
    scope.Resolve<PlayerCellsBehaviour>();
    // `Construct` builds the object directly. `Resolve<Match>` would lead back into this function,
    // which is itself the factory for `Match`.
    return Construct<Match>(scope);
}

} // namespace

// This stands outside the unnamed namespace, so other registrations can use it on its own.
void RegisterProgressIndicator(ContainerBuilder& builder) {
    builder.Register<ProgressIndicatorFactory>([](Scope& scope) {
        // The goal is examined at each call and not here, so the factory can be registered and
        // resolved for a level of whatever goal.
        return std::make_shared<ProgressIndicatorFactory>(
            [home = Share(scope)](const std::vector<SceneObject*>& parents) {
                return CreateProgressIndicator(*home, parents);
            });
    });
}

void RegisterMatch(ContainerBuilder& builder, MatchType matchType) {
    // The game's registrations come first because they hold the defaults that later ones replace.
    // The executor is kept by reference in those factories, which the constant `Instance` allows.
    GameRegistration::RegisterGame(builder, CoroutineExecutor::Instance);
    RegisterCellViews(builder);
    RegisterMoves(builder);
    RegisterMatchType(builder, matchType);
    RegisterTouch(builder);
    RegisterScreenFramework(builder);
    RegisterInGameMenu(builder);
    RegisterScoreMenu(builder);
    RegisterProgressIndicator(builder);
    RegisterGameOver(builder);
    // A single instance, so repeated requests in one scope get the same `Match`. A restart needs a
    // new scope, which the level's `MatchFactory` opens.
    builder.Register<Match>(CreateMatch).SingleInstance();
}

} // namespace ovelin::app::MatchRegistration
