/*
 * Opens the feedback menu, checks each frame for feedback, and then navigates back.
 */
#include "tutorial/steps/get_feedback_action.h"

#include "campaign/progress/campaign_interface.h"
#include "campaign/statistics/feedback_menu.h"
#include "foundation/screens/screen_navigator.h"

namespace ovelin::tutorial {

Routine GetFeedbackAction::Execute() {
    using Mode = foundation::ScreenNavigator::Mode;
    // Feedback that exists beforehand ends the wait at once, and the menu is left again.
    _screenNavigator->NavigateTo<campaign::FeedbackMenu>(Mode::DestroyPrevious);
    while (!_campaign->HasFeedback()) WAIT(NextFrame());
    _screenNavigator->NavigateBack();
}

} // namespace ovelin::tutorial
