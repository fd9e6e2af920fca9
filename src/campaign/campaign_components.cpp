#include "campaign/campaign_components.h"

#include "campaign/menu/laboratory.h"
#include "campaign/options/language_item.h"
#include "campaign/options/language_popup.h"
#include "campaign/options/toggle_button.h"
#include "campaign/social/social_behaviour.h"
#include "engine/scene/component_registry.h"

namespace ovelin::campaign {

void RegisterCampaignComponents(ComponentRegistry& registry) {
    registry.Register<Laboratory, SocialBehaviour>();
    registry.Register<LanguageItem, LanguagePopup, ToggleButton>();
}

} // namespace ovelin::campaign
