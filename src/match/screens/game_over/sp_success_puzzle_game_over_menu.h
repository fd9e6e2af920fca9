#pragma once

#include "match/screens/game_over/success_menu.h"

namespace ovelin::match {

/// After a solved puzzle, which may be the last level of its chapter.
class SpSuccessPuzzleGameOverMenu final : public SuccessMenu<SpSuccessPuzzleGameOverMenuView> {
public:
    using SuccessMenu::SuccessMenu;

private:
    void AttachToView() override {
        SuccessMenu::AttachToView();
        Rejoice({"happy", "happy 2", "happy 3"});
        View->NextLevelButton->SetInteractable(HasNextLevel());
    }
};

} // namespace ovelin::match
