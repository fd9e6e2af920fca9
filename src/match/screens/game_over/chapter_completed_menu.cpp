/*
 * Binds the ways on from a finished chapter: main menu, hard levels and next chapter. All the work
 * happens once, when the menu is attached; after that only the clicks act, and both level buttons
 * go through `LoadLevel`. Faulty campaign data is reported by exceptions, but only after the
 * usable buttons are bound.
 */
#include "match/screens/game_over/chapter_completed_menu.h"

#include <stdexcept>

#include <fmt/core.h>

#include "campaign/loading/scene_loader.h"
#include "campaign/progress/campaign_interface.h"
#include "engine/core/error.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/widgets/button.h"
#include "foundation/sounds/ovelin_sounds.h"
#include "match/match_root.h"

namespace ovelin::match {

void ChapterCompletedMenuView::Fields(FieldList& fields) {
    fields.Add("ToMainMenuButton", ToMainMenuButton)
        .Add("ToHardLevelsButton", ToHardLevelsButton)
        .Add("ToNextChapterButton", ToNextChapterButton);
}

ChapterCompletedMenu::ChapterCompletedMenu(
    const std::shared_ptr<const foundation::ViewData>& viewData,
    std::shared_ptr<MatchRoot> matchRoot, campaign::LevelDataPtr levelData,
    std::shared_ptr<campaign::ICampaign> campaign,
    std::shared_ptr<campaign::SceneLoader> sceneLoader,
    std::shared_ptr<foundation::OvelinSounds> sounds)
    : ViewModel(viewData),
      _matchRoot(std::move(matchRoot)),
      _levelData(std::move(levelData)),
      _campaign(std::move(campaign)),
      _sceneLoader(std::move(sceneLoader)),
      _sounds(std::move(sounds)) {}

void ChapterCompletedMenu::AttachToView() {
    _campaign->LastPlayedLevelInSession = nullptr;
    // Every button that can be bound is, before anything fails, so that there is always a way on.
    BindClick(*View->ToMainMenuButton, [this] { _sceneLoader->LoadLab(true); });
    // The level that follows the one just played is taken to be the first hard one. Null leaves
    // that button unbound and leads to the throw at the end.
    const campaign::LevelDataPtr hardLevel = _campaign->TryGetNextLevel(*_levelData);
    if (hardLevel)
        BindClick(*View->ToHardLevelsButton, [this, hardLevel] { LoadLevel(hardLevel); });
    AttachNextChapter();
    if (!hardLevel) throw std::runtime_error("В главе должны быть сложные уровни");
}

// After chapter 3 this asks for chapter 4. If there is none, the button is just hidden; if it
// exists but is empty, the button is hidden first and then the error is thrown.
void ChapterCompletedMenu::AttachNextChapter() {
    const campaign::ChapterPtr next = _campaign->TryGetChapter(_levelData->ChapterNumber() + 1);
    if (next && !next->GetLevels().empty()) {
        // `next` is captured by value, so the chapter stays alive until the click.
        return BindClick(*View->ToNextChapterButton, [this, next] {
            _sounds->PlayChapterMusic(next->Number);
            LoadLevel(next->GetLevels().front());
        });
    }
    View->ToNextChapterButton->Object().SetActive(false);
    if (next) throw DataError(fmt::format("Chapter {} has no level to go on with", next->Number));
}

void ChapterCompletedMenu::LoadLevel(const campaign::LevelDataPtr& level) const {
    _sceneLoader->LoadLevel(nullptr, level,
                            {_matchRoot->GameGoal(), campaign::MatchStartReason::UserWant});
}

} // namespace ovelin::match
