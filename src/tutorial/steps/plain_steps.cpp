/*
 * Runs two short steps: a timed lock of the board, and a switch for menu members.
 */
#include "tutorial/steps/plain_steps.h"

namespace ovelin::tutorial {

Routine JustWaitTrainAction::Execute() {
    _stage->LockBoard();
    WAIT(Seconds(_numberOfSeconds));
    _stage->UnlockBoard();
}

// Nothing is awaited here; the change is made during the call itself.
Routine SwitchInGameMenuVisibilityTrainAction::Execute() {
    match::InGameMenuView::Require().SetVisibility(_memberType, _isVisible);
    return {};
}

} // namespace ovelin::tutorial
