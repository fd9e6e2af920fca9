#pragma once

#include <memory>
#include <string>

#include "engine/container/initializable.h"
#include "engine/core/disposable.h"
#include "engine/core/routines/routine.h"

namespace ovelin::campaign {
class ILevel;
class SceneLoader;
} // namespace ovelin::campaign
namespace ovelin::foundation {
class ScreenNavigator;
}
namespace ovelin::rules {
class IGame;
}

namespace ovelin::match {

class GameFieldInitializer;
class ILesson;
class PauseButton;

/// Names a level and the one after it.
struct MatchContext {
    std::string LevelName;
    std::string NextLevelName;
};

/// One attempt at a level. Making it fills the board, or throws `DataError` when the level's views
/// cannot be made; the in-game menu and the lesson follow within a few frames. When the menu does
/// not come, the game goes back to the main menu. It ends with its scope.
class Match final : public Shared, public IInitializable, public IDisposable {
public:
    Match(std::shared_ptr<rules::IGame> game,
          std::shared_ptr<foundation::ScreenNavigator> screenNavigator,
          std::shared_ptr<GameFieldInitializer> gameFieldInitializer,
          std::shared_ptr<PauseButton> pauseButton, std::shared_ptr<campaign::ILevel> level,
          std::shared_ptr<ILesson> lesson, std::shared_ptr<campaign::SceneLoader> sceneLoader);

    void Initialize() override;
    void Dispose() override { _start.Stop(); }

private:
    Routine Start();
    void BuildField();

    std::shared_ptr<rules::IGame> _game;
    std::shared_ptr<foundation::ScreenNavigator> _screenNavigator;
    std::shared_ptr<GameFieldInitializer> _gameFieldInitializer;
    std::shared_ptr<PauseButton> _pauseButton;
    std::shared_ptr<campaign::ILevel> _level;
    std::shared_ptr<ILesson> _lesson;
    std::shared_ptr<campaign::SceneLoader> _sceneLoader;
    RoutineHandle _start;
};

} // namespace ovelin::match
