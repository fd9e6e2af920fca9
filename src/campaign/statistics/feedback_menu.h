#pragma once

#include "engine/ui/widgets/input_field.h"
#include "foundation/screens/view_model.h"

namespace ovelin::campaign {

class GameStatistics;
class ICampaign;
class SceneLoader;

class FeedbackMenuView final : public Component {
public:
    Handle<InputField> FeedbackTextBox;
    Handle<Button> SendButton;
    Handle<Button> CancelButton;

    void Fields(FieldList& fields) override;
};

/// Asks the player what they think. It stays open after sending: whoever opened it closes it once
/// the campaign `HasFeedback`. Cancelling leaves for the main menu.
class FeedbackMenu final : public foundation::ViewModel<FeedbackMenuView> {
public:
    FeedbackMenu(const std::shared_ptr<const foundation::ViewData>& viewData,
                 std::shared_ptr<GameStatistics> gameStatistics,
                 std::shared_ptr<ICampaign> campaign, std::shared_ptr<SceneLoader> sceneLoader);

private:
    void AttachToView() override;
    bool IsBlank() const;
    void Send() const;

    std::shared_ptr<GameStatistics> _gameStatistics;
    std::shared_ptr<ICampaign> _campaign;
    std::shared_ptr<SceneLoader> _sceneLoader;
};

} // namespace ovelin::campaign
