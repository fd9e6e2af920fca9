/*
 * Shows the picture of the finished chapter and whether any levels are left to complete, then
 * offers the main menu or the credits. Both buttons load the lab; the credits button also passes a
 * callback that opens them there.
 */
#include "match/screens/game_over/hard_levels_completed_menu.h"

#include <string>

#include "campaign/loading/scene_loader.h"
#include "campaign/options/options_popup.h"
#include "campaign/progress/campaign_interface.h"
#include "engine/scene/world.h"
#include "engine/ui/widgets/button.h"

namespace ovelin::match {
namespace {

// A free function that uses nothing of the menu, so it can run after the menu is gone. It asks for
// the current world only when called, and does nothing if that has no options popup. Inactive
// objects are searched too, since a closed popup may be one.
void ShowCredits() {
    const Scenes& scenes = World::Current().GetScenes();
    auto* options = scenes.FindComponent<campaign::OptionsPopup>(Inactive::Include);
    if (options) options->ShowCredits();
}

} // namespace

void HardLevelsCompletedMenuView::Initialize(int chapterNumber, bool moreLevels) const {
    for (const auto& chapter : ChaptersTransform->Children()) {
        // Names are compared as whole text: chapter 2 matches "2" but not "02". Without a match no
        // picture is shown.
        chapter->SetActive(chapter->Name == std::to_string(chapterNumber));
    }
    MoreLevelsTransform->SetActive(moreLevels);
    NoMoreLevelsTransform->SetActive(!moreLevels);
}

void HardLevelsCompletedMenuView::Fields(FieldList& fields) {
    fields.Add("ToMainMenuButton", ToMainMenuButton)
        .Add("ToCredits", ToCredits)
        .Add("ChaptersTransform", ChaptersTransform)
        .Add("NoMoreLevelsTransform", NoMoreLevelsTransform)
        .Add("MoreLevelsTransform", MoreLevelsTransform);
}

HardLevelsCompletedMenu::HardLevelsCompletedMenu(
    const std::shared_ptr<const foundation::ViewData>& viewData, campaign::LevelDataPtr levelData,
    std::shared_ptr<campaign::ICampaign> campaign,
    std::shared_ptr<campaign::SceneLoader> sceneLoader)
    : ViewModel(viewData),
      _levelData(std::move(levelData)),
      _campaign(std::move(campaign)),
      _sceneLoader(std::move(sceneLoader)) {}

void HardLevelsCompletedMenu::AttachToView() {
    _campaign->LastPlayedLevelInSession = nullptr;
    View->Initialize(_levelData->ChapterNumber(), !_campaign->IsAllLevelsCompleted());
    BindClick(*View->ToMainMenuButton, [this] { _sceneLoader->LoadLab(true); });
    BindClick(*View->ToCredits, [this] { _sceneLoader->LoadLab(true, ShowCredits); });
}

} // namespace ovelin::match
