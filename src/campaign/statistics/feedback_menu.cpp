/*
 * Connects the two buttons of the feedback form to their effects. Cancel loads the lab scene; Send
 * records the text in the statistics and then tells the campaign, and is bound together with a
 * test for blank text.
 */
#include "campaign/statistics/feedback_menu.h"

#include "campaign/loading/scene_loader.h"
#include "campaign/progress/campaign_interface.h"
#include "campaign/statistics/game_statistics.h"

namespace ovelin::campaign {

void FeedbackMenuView::Fields(FieldList& fields) {
    fields.Add("FeedbackTextBox", FeedbackTextBox);
    fields.Add("SendButton", SendButton).Add("CancelButton", CancelButton);
}

FeedbackMenu::FeedbackMenu(const std::shared_ptr<const foundation::ViewData>& viewData,
                           std::shared_ptr<GameStatistics> gameStatistics,
                           std::shared_ptr<ICampaign> campaign,
                           std::shared_ptr<SceneLoader> sceneLoader)
    : ViewModel(viewData),
      _gameStatistics(std::move(gameStatistics)),
      _campaign(std::move(campaign)),
      _sceneLoader(std::move(sceneLoader)) {}

void FeedbackMenu::AttachToView() {
    BindClick(*View->CancelButton, [this] { _sceneLoader->LoadLab(true); });
    BindClick(
        *View->SendButton, [this] { Send(); }, [this] { return IsBlank(); });
}

bool FeedbackMenu::IsBlank() const {
    // An empty text gives npos as well, so it counts as blank just as " \n" does, while " a " does
    // not.
    return View->FeedbackTextBox->GetText().find_first_not_of(" \t\n\v\f\r") == std::string::npos;
}

void FeedbackMenu::Send() const {
    // Recorded first, so that the text is already stored when the campaign is told.
    _gameStatistics->GiveFeedback(View->FeedbackTextBox->GetText());
    _campaign->ReceiveFeedback();
}

} // namespace ovelin::campaign
