#pragma once

#include <memory>

#include "rules/game/game.h"

namespace ovelin::foundation {
class IMatchCamera;
class OvelinSounds;
class ScreenNavigator;
} // namespace ovelin::foundation

namespace ovelin::match {

class InPlaceRestart;
class MatchRoot;
struct MovesCountDownHolder;
class PauseButton;
class Victory;

/// Decides what the end of a game leads to: a victory, another try in place, or, after a battle
/// without a limit, a menu.
class SpGameOverHandler final : public Shared, public IDisposable {
public:
    SpGameOverHandler(std::shared_ptr<rules::IGame> game,
                      std::shared_ptr<const rules::IGameStrategy> gameStrategy,
                      std::shared_ptr<const MatchRoot> matchRoot,
                      std::shared_ptr<foundation::OvelinSounds> sounds,
                      std::shared_ptr<foundation::IMatchCamera> matchCamera,
                      std::shared_ptr<foundation::ScreenNavigator> screenNavigator,
                      std::shared_ptr<PauseButton> pauseButton,
                      std::shared_ptr<const MovesCountDownHolder> countDownHolder,
                      std::shared_ptr<const Victory> victory,
                      std::shared_ptr<InPlaceRestart> inPlaceRestart);

    /// Breaks off whatever is being shown. A win that is not in the campaign yet is recorded.
    void Dispose() override;

private:
    void OnGameOver();
    Routine OnGameOverAsync();
    bool RestartsInPlace() const;
    void OnVictory();
    Routine OnGenericGameOver();
    void OnUnlimitedBattleGameOver();

    std::shared_ptr<rules::IGame> _game;
    std::shared_ptr<const rules::IGameStrategy> _gameStrategy;
    std::shared_ptr<const MatchRoot> _matchRoot;
    std::shared_ptr<foundation::OvelinSounds> _sounds;
    std::shared_ptr<foundation::IMatchCamera> _matchCamera;
    std::shared_ptr<foundation::ScreenNavigator> _screenNavigator;
    std::shared_ptr<PauseButton> _pauseButton;
    std::shared_ptr<const MovesCountDownHolder> _countDownHolder;
    std::shared_ptr<const Victory> _victory;
    std::shared_ptr<InPlaceRestart> _inPlaceRestart;

    DisposablePtr _subscription;
    RoutineHandle _gameOver;
    RoutineHandle _colorChange;
    bool _isWinUnrecorded = false;
    bool _isDesaturated = false;
};

} // namespace ovelin::match
