/*
 * Passes requests on to the instruction panel from coroutines. Showing waits until the view has
 * loaded, and the return button starts the closing sequence of sliding out and going back.
 */
#include "match/screens/instructions/instructions_menu.h"

namespace ovelin::match {

Routine InstructionsMenu::ShowGoalInstruction(rules::GameGoal goal) {
    WAIT(AwaitView());
    if (View) View->ShowGameModeInstruction(goal);
}

Routine InstructionsMenu::ShowMechanicInstruction(
    InstructionsView::MechanicsInstruction instruction) {
    WAIT(AwaitView());
    if (View) View->ShowMechanicInstruction(instruction);
}

Routine InstructionsMenu::NavigateBack() {
    // The exchange sets the flag and yields its old value, so a second click during the slide ends
    // here, while IsClosed still says false.
    if (std::exchange(_isClosing, true)) co_return;
    if (View) WAIT(View->Hide());
    if (const auto navigator = _navigator.lock(); navigator && !IsDisposed())
        navigator->NavigateBack();
    _isClosed = true;
}

void InstructionsMenu::AttachToView() {
    BindClick(*View->ReturnToGameButton, [this] { View->StartCoroutine(NavigateBack()); });
}

Routine InstructionsMenu::AwaitView() {
    while (!IsViewLoaded() && !IsDisposed()) WAIT(NextFrame());
}

} // namespace ovelin::match
