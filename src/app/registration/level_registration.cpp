/*
 * Nests two scopes: one for a loaded level, and within it a new one for each match, so that a
 * restart replaces the match but keeps the level's counters and hint state. Both factories go
 * through `ResolveInNewScope`, which returns the object together with the scope that made it. A
 * match finds what the level registered, such as the `MatchRoot`, in the scope around its own. The
 * match's scope is filled with its start parameter, its lesson, the match's services and finally
 * the touch filters.
 */
#include "app/registration/level_registration.h"

#include "app/registration/common_registration.h"
#include "app/registration/lesson_registration.h"
#include "app/registration/match_registration.h"
#include "board/touch/highlighted_actions.h"
#include "board/touch/sp_socket_touch_blocker.h"
#include "board/touch/train_socket_touch_blocker.h"
#include "match/hints/hint_state.h"
#include "match/lesson.h"
#include "match/level.h"
#include "match/level_counters.h"
#include "match/match.h"
#include "match/match_root.h"
#include "match/navigate_to_lab_from_level_menu.h"
#include "match/setup/level_check.h"

namespace ovelin::app::LevelRegistration {
namespace {

using namespace board;
using namespace campaign;
using namespace match;
using foundation::Disposable;

/// A `T` paired with the new scope that made it. The scope ends again when that fails.
template <class T>
std::shared_ptr<Disposable<T>> ResolveInNewScope(
    Scope& parent, const std::function<void(ContainerBuilder&)>& registerMore) {
    // This stands before the `try` because there is no scope to end yet if `BeginScope` itself
    // throws.
    const std::shared_ptr<Scope> scope = parent.BeginScope(registerMore);
    try {
        return std::make_shared<Disposable<T>>(scope->Resolve<T>(), scope);
    } catch (...) {
        // No `Disposable` owns the scope at this point, so it is ended by hand. The bare `throw`
        // then passes on the original exception with its type intact.
        scope->Dispose();
        throw;
    }
}

/// Every match takes its touches through a lesson's filters, whether it has a lesson or not.
void RegisterTouchFilters(ContainerBuilder& builder) {
    const auto blocker = [](Scope& scope) {
        return std::make_shared<SpSocketTouchBlocker>(
            scope.Resolve<foundation::EnumeratorLock>(), scope.Resolve<foundation::CameraCurtain>(),
            scope.Resolve<rules::GameActionHistory>(), *scope.Resolve<rules::IGame>());
    };
    // The two blockers are layered: the lesson's filter wraps the ordinary one.
    const auto filteredBlocker = [](Scope& scope) {
        return std::make_shared<TrainSocketTouchBlocker>(*scope.Resolve<rules::GameField>(),
                                                         scope.Resolve<SpSocketTouchBlocker>());
    };
    builder.Register<SpSocketTouchBlocker>(blocker).SingleInstance();
    builder.Register<TrainSocketTouchBlocker>(filteredBlocker).SingleInstance();
    // The outer blocker answers for the interface, so the touch listener goes through the lesson's
    // filter. Forwarding the inner one would bypass it.
    builder.Forward<TrainSocketTouchBlocker, ISocketTouchBlocker>();

    builder.Register<SpHighlightedActions>().SingleInstance();
    builder.Register<TrainHighlightedActions>().SingleInstance();
    // The touch handler asks for `IHighlightedActions`, so it too gets the lesson's version. The
    // lesson stage resolves the same object by its own type and can thus steer what the handler
    // sees.
    builder.Forward<TrainHighlightedActions, IHighlightedActions>();
}

void RegisterMatchFactory(ContainerBuilder& builder, MatchType matchType) {
    builder.Register<MatchFactory>([matchType](Scope& scope) {
        return std::make_shared<MatchFactory>(
            [matchType, home = Share(scope)](const MatchStartParameter& parameter) {
                return ResolveInNewScope<Match>(*home, [&](ContainerBuilder& inMatch) {
                    // Each match gets its own copy of the parameter, so the caller's object need
                    // not outlive the call.
                    inMatch.RegisterInstance(std::make_shared<MatchStartParameter>(parameter));
                    // `ILesson` is registered in either case, so code that resolves it need not
                    // know the match type.
                    if (matchType == MatchType::Singleplayer)
                        LessonRegistration::RegisterLesson(inMatch);
                    else inMatch.Register<NoLesson, ILesson>().SingleInstance();
                    MatchRegistration::RegisterMatch(inMatch, matchType);
                    // The filters draw on the lock, curtain, history, game and field that
                    // `RegisterMatch` adds to this same scope.
                    RegisterTouchFilters(inMatch);
                });
            });
    });
}

} // namespace

void RegisterLevel(ContainerBuilder& builder) {
    builder.Register<LevelFactory>([](Scope& scope) {
        return std::make_shared<LevelFactory>(
            [home = Share(scope)](MatchType matchType, const LevelDataPtr& level) {
                return ResolveInNewScope<ILevel>(*home, [&](ContainerBuilder& inLevel) {
                    RegisterLevelInScope(inLevel, matchType, level);
                });
            });
    });
}

void RegisterLevelInScope(ContainerBuilder& builder, MatchType matchType,
                          const LevelDataPtr& level) {
    // The check runs while the scope is still being filled, before the first registration. A level
    // that cannot be played therefore fails here, before a `Level` or a match is made.
    MatchRoot& root = CheckLevel(World::Current().GetScenes(), level->LevelPath());

    builder.Register<Level, ILevel>().SingleInstance();
    builder.Register<LevelCounters>().SingleInstance();
    builder.Register<HintState>().SingleInstance();
    builder.RegisterInstance(level);
    builder.RegisterInstance(Share(root));
    // The camera is put below the `MatchRoot`'s object. The parent is given as a function because
    // it has to be resolved from the finished scope.
    CommonRegistration::RegisterCamera<foundation::IMatchCamera>(
        builder, "MatchCamera", [](Scope& scope) { return &scope.Resolve<MatchRoot>()->Object(); });
    builder.Register<NavigateToLabFromLevelMenu>().SingleInstance();
    RegisterMatchFactory(builder, matchType);
}

} // namespace ovelin::app::LevelRegistration
