/*
 * Hands the component types of the campaign's menus, options, social links and statistics to the
 * registry it is given, and keeps no state of its own.
 */
#include "campaign/campaign_components.h"

#include "campaign/menu/chapters/chapter_led.h"
#include "campaign/menu/chapters/chapter_on_screen_element.h"
#include "campaign/menu/chapters/chapter_progress.h"
#include "campaign/menu/chapters/chapter_selection_screen.h"
#include "campaign/menu/chapters/image_blink.h"
#include "campaign/menu/chapters/progress_bar.h"
#include "campaign/menu/chapters/slide.h"
#include "campaign/menu/details_screen.h"
#include "campaign/menu/initial_greeting_event.h"
#include "campaign/menu/laboratory.h"
#include "campaign/menu/main_screen.h"
#include "campaign/menu/tables/table_views.h"
#include "campaign/menu/tables/tables_container.h"
#include "campaign/options/achievements_screen.h"
#include "campaign/options/language_item.h"
#include "campaign/options/language_popup.h"
#include "campaign/options/music_particles.h"
#include "campaign/options/options_buttons.h"
#include "campaign/options/toggle_button.h"
#include "campaign/social/open_link_on_click.h"
#include "campaign/social/social_behaviour.h"
#include "campaign/statistics/feedback_menu.h"
#include "engine/scene/component_registry.h"

namespace ovelin::campaign {

// A type has to be complete where it is registered, hence the long list of includes. Not every
// type has a header of its own name: none above is called after `MainMenuView`,
// `SelectLevelButton` or `TablesNavigator`, so look for the type and not for the file before
// adding or removing an include. The calls all go to the same registry, one small group of types
// at a time.
void RegisterCampaignComponents(ComponentRegistry& registry) {
    registry.Register<DetailsScreen, InitialGreetingView, Laboratory, MainScreen>();
    registry
        .Register<ChapterLed, ChapterOnScreenElement, ChapterProgress, ChapterSelectionScreen>();
    registry.Register<ImageBlink, ProgressBar, Slide>();
    registry.Register<Table, TablesContainer, TablesNavigator>();
    registry.Register<MainMenuView, SelectLevelButton, TablesMenuView>();
    registry.Register<CloseCreditsButton, OptionsButton, OptionsPopup, ToggleButton>();
    registry.Register<AchievementRow, AchievementsScreen, LanguageItem, LanguagePopup>();
    registry.Register<FeedbackMenuView, MusicParticles, OpenLinkOnClick, SocialBehaviour>();
}

} // namespace ovelin::campaign
