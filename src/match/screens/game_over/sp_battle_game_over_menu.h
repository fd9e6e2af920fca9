#pragma once

#include <memory>

#include "foundation/screens/view_model.h"

namespace ovelin::foundation {
class ScreenNavigator;
}

namespace ovelin::rules {
class GameActionHistory;
class IGame;
} // namespace ovelin::rules

namespace ovelin::campaign {
class ILevel;
}

namespace ovelin::match {

class NavigateToLabFromLevelMenu;

class SpBattleGameOverMenuView final : public Component {
public:
    Handle<Button> PlayAgainButton;
    Handle<Button> ToMainMenuButton;
    Handle<Button> RollbackButton;

    void Fields(FieldList& fields) override;
};

/// After a lost battle without a limit: play again, take the last move back and go on, or leave.
class SpBattleGameOverMenu final : public foundation::ViewModel<SpBattleGameOverMenuView> {
public:
    SpBattleGameOverMenu(const std::shared_ptr<const foundation::ViewData>& viewData,
                         std::shared_ptr<rules::IGame> game,
                         std::shared_ptr<rules::GameActionHistory> gameActionHistory,
                         std::shared_ptr<campaign::ILevel> level,
                         std::shared_ptr<NavigateToLabFromLevelMenu> navigateToLab,
                         std::shared_ptr<foundation::ScreenNavigator> screenNavigator);

    bool NeedCurtain() const override { return true; }
    void Dispose() override;

private:
    void AttachToView() override;
    Routine UndoActionAsync();

    std::shared_ptr<rules::IGame> _game;
    std::shared_ptr<rules::GameActionHistory> _gameActionHistory;
    std::shared_ptr<campaign::ILevel> _level;
    std::shared_ptr<NavigateToLabFromLevelMenu> _navigateToLab;
    /// Null once the navigator has closed this menu.
    std::shared_ptr<foundation::ScreenNavigator> _screenNavigator;
};

} // namespace ovelin::match
