/*
 * Gives a match its lesson. Every level's script is registered under the one interface
 * `IMatchEvents`, and the `MatchEventChainPerformer` collects them all with `ResolveAll` and
 * answers for `ILesson`. The scripts receive a function that fetches a chain builder, not a
 * builder, so they can ask for one when they need it. Much of what is resolved here, such as the
 * game, its events and the touch filters, is registered by the match's other registrations in the
 * same scope.
 */
#include "app/registration/lesson_registration.h"

#include "campaign/progress/campaign_interface.h"
#include "foundation/async/enumerator_lock.h"
#include "foundation/async/executor.h"
#include "match/match_root.h"
#include "match/screens/pause/pause_button.h"
#include "rules/game/game_events.h"
#include "tutorial/chains/match_event_chain_builder.h"
#include "tutorial/chains/match_event_chain_performer.h"
#include "tutorial/hand/train_hand.h"
#include "tutorial/scripts/level_scripts.h"
#include "tutorial/scripts/show_match_goal_event.h"
#include "tutorial/steps/get_feedback_action.h"

namespace ovelin::app::LessonRegistration {
namespace {

using namespace tutorial;

std::shared_ptr<LessonStage> CreateStage(Scope& scope) {
    // Designated initializers must keep the order in which `LessonStage` declares its members, and
    // they are evaluated in that order. A new member therefore has to be added at its matching
    // place.
    return std::make_shared<LessonStage>(LessonStage{
        .Game = scope.Resolve<rules::IGame>(),
        .GameEvents = scope.Resolve<rules::GameEvents>(),
        .CellViewFactory = scope.Resolve<rules::ICellViewFactory>(),
        .Executor = foundation::CoroutineExecutor::Instance,
        .AnimationLock = scope.Resolve<foundation::EnumeratorLock>(),
        .TouchBlocker = scope.Resolve<board::TrainSocketTouchBlocker>(),
        .HighlightedActions = scope.Resolve<board::TrainHighlightedActions>(),
        .Highlights = scope.Resolve<board::IClearSocketHiglight>(),
        .InventoryBlock = scope.Resolve<match::InventoryBlock>(),
        .PauseButton = scope.Resolve<match::PauseButton>(),
        .MatchCamera = scope.Resolve<foundation::IMatchCamera>(),
        .Localization = scope.Resolve<foundation::LocalizationBehaviour>(),
        .Sounds = scope.Resolve<foundation::OvelinSounds>(),
    });
}

ChainBuilderFactory BuildersOf(Scope& scope) {
    // The scope is captured by reference, so the function may be called only while that scope
    // lives. The return type is spelled out because plain deduction would drop the reference and
    // return a copy of the builder.
    return [&scope]() -> auto& {
        return *scope.Resolve<MatchEventChainBuilder>();
    };
}

// The fold over the comma makes one registration per type, from left to right.
// `RegisterScripts<Level0Events, Level1Events>(builder)` becomes two calls of
// `Register<IMatchEvents>`, the first for `Level0Events`.
template <class... Scripts>
void RegisterScripts(ContainerBuilder& builder) {
    (builder.Register<IMatchEvents>(
         [](Scope& scope) { return std::make_shared<Scripts>(BuildersOf(scope)); }),
     ...);
}

std::shared_ptr<ShowMatchGoalEvent> CreateGoalEvent(Scope& scope) {
    return std::make_shared<ShowMatchGoalEvent>(BuildersOf(scope),
                                                *scope.Resolve<match::MatchRoot>());
}

std::shared_ptr<MatchEventChainPerformer> CreatePerformer(Scope& scope) {
    // `ResolveAll` builds every registered script, whichever level is played. The level data and
    // the `MatchRoot` are passed along with them.
    return std::make_shared<MatchEventChainPerformer>(
        *scope.Resolve<rules::GameEvents>(), *scope.Resolve<campaign::LevelData>(),
        *scope.Resolve<match::MatchRoot>(), scope.ResolveAll<IMatchEvents>(),
        *scope.Resolve<campaign::MatchStartParameter>(), *scope.Resolve<ShowMatchGoalEvent>());
}

} // namespace

void RegisterLesson(ContainerBuilder& builder) {
    builder.Register<LessonStage>(CreateStage).SingleInstance();
    builder.Register<MatchEventChainBuilder>();
    builder.Register<TrainHand>().SingleInstance();
    builder.Register<GetFeedbackAction>();

    // A script reaches the performer through this list alone, so a new one has to be added here.
    RegisterScripts<Level0Events, Level1Events, Level2Events, Level3Events, Level7Events,
                    Leve11Events, Level18Events, Level22Events, Chapter1::Level25Events,
                    Chapter2::Level1Events, Chapter2::Level4Events, Chapter3::Level1Events,
                    Chapter3::Level6Events>(builder);
    // Registered under its own type and not as `IMatchEvents`, so `ResolveAll` does not return it.
    // The performer gets it as a separate argument.
    builder.Register<ShowMatchGoalEvent>(CreateGoalEvent).SingleInstance();
    builder.Register<MatchEventChainPerformer>(CreatePerformer).SingleInstance();
    builder.Forward<MatchEventChainPerformer, match::ILesson>();
}

} // namespace ovelin::app::LessonRegistration
