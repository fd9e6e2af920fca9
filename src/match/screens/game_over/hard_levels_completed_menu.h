#pragma once

#include <memory>

#include "campaign/progress/level_data.h"
#include "foundation/screens/view_model.h"

namespace ovelin::campaign {
class ICampaign;
class SceneLoader;
} // namespace ovelin::campaign

namespace ovelin::match {

class HardLevelsCompletedMenuView final : public Component {
public:
    Handle<Button> ToMainMenuButton;
    Handle<Button> ToCredits;
    /// Its children are named after the chapters' numbers.
    Handle<SceneObject> ChaptersTransform;
    Handle<SceneObject> NoMoreLevelsTransform;
    Handle<SceneObject> MoreLevelsTransform;

    /// Shows that chapter's picture alone, and one of the two panels.
    void Initialize(int chapterNumber, bool moreLevels) const;

    void Fields(FieldList& fields) override;
};

/// After the last of a chapter's hard levels: the main menu or the credits.
class HardLevelsCompletedMenu final : public foundation::ViewModel<HardLevelsCompletedMenuView> {
public:
    HardLevelsCompletedMenu(const std::shared_ptr<const foundation::ViewData>& viewData,
                            campaign::LevelDataPtr levelData,
                            std::shared_ptr<campaign::ICampaign> campaign,
                            std::shared_ptr<campaign::SceneLoader> sceneLoader);

private:
    void AttachToView() override;

    campaign::LevelDataPtr _levelData;
    std::shared_ptr<campaign::ICampaign> _campaign;
    std::shared_ptr<campaign::SceneLoader> _sceneLoader;
};

} // namespace ovelin::match
