#pragma once

#include <memory>

#include "campaign/progress/level_data.h"
#include "foundation/screens/view_model.h"

namespace ovelin::foundation {
class OvelinSounds;
}

namespace ovelin::campaign {
class ICampaign;
class SceneLoader;
} // namespace ovelin::campaign

namespace ovelin::match {

class MatchRoot;

class ChapterCompletedMenuView final : public Component {
public:
    Handle<Button> ToMainMenuButton;
    Handle<Button> ToHardLevelsButton;
    Handle<Button> ToNextChapterButton;

    void Fields(FieldList& fields) override;
};

/// After the last of a chapter's base levels: the next chapter, the hard levels or the main menu.
class ChapterCompletedMenu final : public foundation::ViewModel<ChapterCompletedMenuView> {
public:
    ChapterCompletedMenu(const std::shared_ptr<const foundation::ViewData>& viewData,
                         std::shared_ptr<MatchRoot> matchRoot, campaign::LevelDataPtr levelData,
                         std::shared_ptr<campaign::ICampaign> campaign,
                         std::shared_ptr<campaign::SceneLoader> sceneLoader,
                         std::shared_ptr<foundation::OvelinSounds> sounds);

private:
    void AttachToView() override;
    /// Throws `DataError` for a next chapter without levels.
    void AttachNextChapter();
    void LoadLevel(const campaign::LevelDataPtr& level) const;

    std::shared_ptr<MatchRoot> _matchRoot;
    campaign::LevelDataPtr _levelData;
    std::shared_ptr<campaign::ICampaign> _campaign;
    std::shared_ptr<campaign::SceneLoader> _sceneLoader;
    std::shared_ptr<foundation::OvelinSounds> _sounds;
};

} // namespace ovelin::match
