#pragma once

#include "tutorial/steps/train_action.h"

namespace ovelin::foundation {
class ScreenNavigator;
}

namespace ovelin::campaign {
class ICampaign;
}

namespace ovelin::tutorial {

/// Shows the feedback menu in place of the current screen, until the player has given some.
class GetFeedbackAction final : public ITrainAction {
public:
    GetFeedbackAction(std::shared_ptr<foundation::ScreenNavigator> screenNavigator,
                      std::shared_ptr<const campaign::ICampaign> campaign)
        : _screenNavigator(std::move(screenNavigator)), _campaign(std::move(campaign)) {}

    Routine Execute() override;

private:
    std::shared_ptr<foundation::ScreenNavigator> _screenNavigator;
    std::shared_ptr<const campaign::ICampaign> _campaign;
};

} // namespace ovelin::tutorial
