/*
 * Offers a restart, the way to the lab or an undo after a lost battle. The undo is the long path:
 * it drops the view, waits for the history, restarts the game and goes back to the in-game menu.
 * `_screenNavigator` doubles as the sign that the menu is still open, which the undo checks after
 * its wait.
 */
#include "match/screens/game_over/sp_battle_game_over_menu.h"

#include "campaign/loading/level_interface.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/widgets/button.h"
#include "foundation/async/global_runner.h"
#include "foundation/screens/screen_navigator.h"
#include "match/navigate_to_lab_from_level_menu.h"
#include "match/screens/in_game/in_game_menu.h"
#include "rules/game/game_action_history.h"

namespace ovelin::match {

void SpBattleGameOverMenuView::Fields(FieldList& fields) {
    fields.Add("PlayAgainButton", PlayAgainButton)
        .Add("ToMainMenuButton", ToMainMenuButton)
        .Add("RollbackButton", RollbackButton);
}

SpBattleGameOverMenu::SpBattleGameOverMenu(
    const std::shared_ptr<const foundation::ViewData>& viewData, std::shared_ptr<rules::IGame> game,
    std::shared_ptr<rules::GameActionHistory> gameActionHistory,
    std::shared_ptr<campaign::ILevel> level,
    std::shared_ptr<NavigateToLabFromLevelMenu> navigateToLab,
    std::shared_ptr<foundation::ScreenNavigator> screenNavigator)
    : ViewModel(viewData),
      _game(std::move(game)),
      _gameActionHistory(std::move(gameActionHistory)),
      _level(std::move(level)),
      _navigateToLab(std::move(navigateToLab)),
      _screenNavigator(std::move(screenNavigator)) {}

void SpBattleGameOverMenu::Dispose() {
    // Cleared so that an undo still waiting finds null and leaves the game and the screens alone.
    _screenNavigator.reset();
    ViewModel::Dispose();
}

void SpBattleGameOverMenu::AttachToView() {
    using enum campaign::MatchStartReason;
    BindClick(*View->PlayAgainButton,
              [this] { _level->Restart(RestartUnsuccessLevel | AutoRestart, std::nullopt); });
    BindClick(*View->ToMainMenuButton, [this] { _navigateToLab->Execute(); });
    BindClick(*View->RollbackButton,
              [this] { foundation::StartCoroutineGlobal(UndoActionAsync()); });
}

Routine SpBattleGameOverMenu::UndoActionAsync() {
    // Only the view goes. As the current screen, the menu keeps the curtain against touches.
    ViewModel::Dispose();
    // The qualified call above skips this class's own `Dispose`, which would clear the navigator
    // and make the check below fail after every undo.
    WAIT(_gameActionHistory->UndoActionAsync());

    // The local copy keeps the navigator alive through `NavigateTo`, which may dispose this menu
    // and reset the field.
    if (const auto navigator = _screenNavigator) {
        _game->Restart();
        navigator->NavigateTo<InGameMenu>(foundation::ScreenNavigator::Mode::DestroyPrevious);
    }
}

} // namespace ovelin::match
