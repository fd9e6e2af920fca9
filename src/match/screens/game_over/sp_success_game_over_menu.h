#pragma once

#include "match/screens/game_over/success_menu.h"

namespace ovelin::match {

/// After a won level that is no puzzle and has a next one.
class SpSuccessGameOverMenu final : public SuccessMenu<SpSuccessGameOverMenuView> {
public:
    using SuccessMenu::SuccessMenu;

private:
    void AttachToView() override {
        SuccessMenu::AttachToView();
        Rejoice({"happy", "happy 2"});
    }
};

} // namespace ovelin::match
