/*
 * Brings a match up in two stages. Initialize builds the field within the call and keeps a copy of
 * it as the level's start, then launches a routine that loads the pause button, opens the in-game
 * menu and starts the lesson. A failure in the first stage reaches the caller, while one in
 * loading the views is logged and leaves the level.
 */
#include "match/match.h"

#include "campaign/loading/level_interface.h"
#include "campaign/loading/scene_loader.h"
#include "engine/core/error.h"
#include "engine/core/log.h"
#include "foundation/async/global_runner.h"
#include "foundation/async/load_wait.h"
#include "foundation/screens/screen_navigator.h"
#include "match/lesson.h"
#include "match/screens/in_game/in_game_menu.h"
#include "match/screens/pause/pause_button.h"
#include "match/setup/game_field_initializer.h"
#include "rules/game/game.h"

namespace ovelin::match {

using foundation::ScreenNavigator;

Match::Match(std::shared_ptr<rules::IGame> game, std::shared_ptr<ScreenNavigator> screenNavigator,
             std::shared_ptr<GameFieldInitializer> gameFieldInitializer,
             std::shared_ptr<PauseButton> pauseButton, std::shared_ptr<campaign::ILevel> level,
             std::shared_ptr<ILesson> lesson, std::shared_ptr<campaign::SceneLoader> sceneLoader)
    : _game(std::move(game)),
      _screenNavigator(std::move(screenNavigator)),
      _gameFieldInitializer(std::move(gameFieldInitializer)),
      _pauseButton(std::move(pauseButton)),
      _level(std::move(level)),
      _lesson(std::move(lesson)),
      _sceneLoader(std::move(sceneLoader)) {}

void Match::Initialize() {
    // Within the call, so that a level whose views cannot be made is refused by whoever opens it.
    BuildField();
    // Before any wait, in which a quick player could begin a move.
    _level->SetInitialState(Ref(_game->Clone()->Field()));
    // Launched last, so the field and its copy are complete before any part of the routine can
    // run.
    _start = foundation::StartCoroutineGlobal(Start());
}

Routine Match::Start() {
    try {
        WAIT(_pauseButton->LoadViewAsync());
        const auto menu =
            _screenNavigator->NavigateTo<InGameMenu>(ScreenNavigator::Mode::DestroyPrevious);
        WAIT(foundation::WaitUntilLoaded([menu] { return menu->IsViewLoaded(); },
                                         "The in-game menu"));
    } catch (...) {
        LogError("The level cannot be played: {}", Describe(std::current_exception()));
        // No caller waits for this routine, so an exception let through here would not reach
        // whoever opened the level. Returning afterwards keeps the lesson from starting without a
        // menu.
        _sceneLoader->LeaveFailedLevel();
        co_return;
    }
    // Outside the try block, so an error in the lesson is not treated as a failure to load.
    _lesson->Start();
}

// A kept field wins over the scene. It is there after a lost match, perhaps moved on by a hint,
// and is null after a victory, which starts the level afresh.
void Match::BuildField() {
    if (const Ref<rules::GameField>& kept = _level->InitialState())
        _gameFieldInitializer->CreateFromField(*kept);
    else _gameFieldInitializer->CreateFromScene(/*withAppearAnimation=*/false);

    rules::GameField& field = _game->Field();
    // Has to follow the filling of the field, on which the possible actions depend.
    field.CurrentPlayer().InvalidatePossibleActions(field, /*withoutDuplicates=*/true);
}

} // namespace ovelin::match
