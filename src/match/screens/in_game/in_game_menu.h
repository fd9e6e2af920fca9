#pragma once

#include <memory>
#include <string>

#include "campaign/loading/level_interface.h"
#include "foundation/screens/view_model.h"
#include "match/screens/in_game/in_game_menu_view.h"

namespace ovelin::foundation {
class EnumeratorLock;
class LocalizationBehaviour;
class OvelinSounds;
struct OvelinLocalization;
} // namespace ovelin::foundation

namespace ovelin::rules {
class GameActionHistory;
class GameEvents;
class IGame;
class PlayerChain;
} // namespace ovelin::rules

namespace ovelin::board {
class IClearSocketHiglight;
}

namespace ovelin::campaign {
class LevelData;
class SocialBehaviour;
} // namespace ovelin::campaign

namespace ovelin::match {

class Hinter;
class ILesson;
class MatchRoot;
class PauseButton;
struct InventoryViewFactory;
struct MovesCountDownFactory;
struct MovesCountDownHolder;

/// The text that tells a goal. Throws `ArgumentOutOfRangeError` for what is no goal.
const std::string& GetModeDescriptionText(const foundation::OvelinLocalization& localization,
                                          rules::GameGoal gameGoal);

/// The screen that lies over the board while a match is played: the goal, the countdown, the hint
/// lamp, the abilities and undo. It shows and hides the pause button, whose view must be loaded.
class InGameMenu final : public foundation::ViewModel<InGameMenuView> {
public:
    InGameMenu(const std::shared_ptr<const foundation::ViewData>& viewData,
               std::shared_ptr<foundation::EnumeratorLock> animationLock,
               std::shared_ptr<rules::IGame> game, std::shared_ptr<rules::PlayerChain> playerChain,
               std::shared_ptr<rules::GameActionHistory> history,
               std::shared_ptr<rules::GameEvents> gameEvents, std::shared_ptr<Hinter> hinter,
               std::shared_ptr<HintState> hintState,
               std::shared_ptr<InventoryViewFactory> inventoryViewFactory,
               std::shared_ptr<MovesCountDownFactory> countDownFactory,
               std::shared_ptr<MovesCountDownHolder> countDownHolder,
               std::shared_ptr<PauseButton> pauseButton,
               std::shared_ptr<board::IClearSocketHiglight> highlights,
               std::shared_ptr<ILesson> lesson, std::shared_ptr<MatchRoot> matchRoot,
               std::shared_ptr<campaign::LevelData> levelData,
               std::shared_ptr<campaign::SocialBehaviour> social,
               std::shared_ptr<foundation::OvelinSounds> sounds,
               std::shared_ptr<foundation::LocalizationBehaviour> localization,
               const std::shared_ptr<const campaign::MatchType>& matchType);

    /// The pause button goes with it, unless it is the pause menu that covers this one.
    void Hide() override;
    void Show() override;

private:
    void AttachToView() override;
    void AttachPauseButton();
    void AttachCountDown();
    void AttachLamp();
    HintLamp& Lamp() const { return *View->SocketHintButton->HintLamp; }

    /// Whether the game is over, or the board in other hands than the player's just now.
    bool HintDisabled() const;
    bool NeedDisableUndo() const;
    bool NeedSwallowUndo() const { return HintDisabled() || NeedDisableUndo(); }

    void Hint();
    void UndoAction();
    Routine UndoActionAsync();
    void ShowModeInstructions();
    void InvalidateHintsIsEnabled();
    Routine InvalidateUndoMarkSoon();

    std::shared_ptr<foundation::EnumeratorLock> _animationLock;
    std::shared_ptr<rules::IGame> _game;
    std::shared_ptr<rules::PlayerChain> _playerChain;
    std::shared_ptr<rules::GameActionHistory> _history;
    std::shared_ptr<rules::GameEvents> _gameEvents;
    std::shared_ptr<Hinter> _hinter;
    std::shared_ptr<HintState> _hintState;
    std::shared_ptr<InventoryViewFactory> _inventoryViewFactory;
    std::shared_ptr<MovesCountDownFactory> _countDownFactory;
    std::shared_ptr<MovesCountDownHolder> _countDownHolder;
    std::shared_ptr<PauseButton> _pauseButton;
    std::shared_ptr<board::IClearSocketHiglight> _highlights;
    std::shared_ptr<ILesson> _lesson;
    std::shared_ptr<MatchRoot> _matchRoot;
    std::shared_ptr<campaign::LevelData> _levelData;
    std::shared_ptr<campaign::SocialBehaviour> _social;
    std::shared_ptr<foundation::OvelinSounds> _sounds;
    std::shared_ptr<foundation::LocalizationBehaviour> _localization;
    /// Among other players there are no hints, and no move is taken back.
    bool _isAlone;
    /// Runs while the bubble with the goal is open.
    RoutineHandle _modeDialog;
    bool _onPause = false;
};

} // namespace ovelin::match
