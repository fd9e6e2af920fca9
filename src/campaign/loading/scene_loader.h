#pragma once

#include <functional>
#include <memory>
#include <string>

#include "campaign/loading/level_interface.h"
#include "engine/core/routines/routine.h"
#include "engine/scene/handle.h"

namespace ovelin::foundation {
class AnimationHelper;
class IMenuCamera;
class LocalizationBehaviour;
} // namespace ovelin::foundation

namespace ovelin::campaign {

class AchievementsToLevelsMigration;
class ICampaign;
class Laboratory;
class LanguagePopup;
class LevelsToAchievementsMigration;
class SocialBehaviour;

class ICurrentLevel {
public:
    virtual ~ICurrentLevel() = default;
    virtual std::string LoadedScene() const = 0;
};

/// Opens the scope of the loaded main menu. Disposing the result ends that scope.
struct LabFactory : std::function<std::shared_ptr<foundation::Disposable<Laboratory>>()> {
    using function::function;
};

/// Gives the language popup of the loaded scenes, or null.
struct LanguagePopupFactory : std::function<std::shared_ptr<LanguagePopup>()> {
    using function::function;
};

/// Leaves the lobby and drops every connection.
struct SwitchOffMultiplayer : std::function<void()> {
    using function::function;
};

/// Makes every change of scene, behind the menu camera's wipe. The title scene stays loaded, with
/// the main menu or one level on top of it. A request during a change is dropped.
class SceneLoader final : public Shared, public ICurrentLevel, public IDisposable {
public:
    static constexpr const char* MainMenuScene = "Assets/Scenes/MainMenu.scene";

    SceneLoader(std::shared_ptr<LabFactory> labFactory,
                std::shared_ptr<SwitchOffMultiplayer> switchOffMultiplayer,
                std::shared_ptr<LevelFactory> levelFactory,
                std::shared_ptr<foundation::IMenuCamera> menuCamera,
                std::shared_ptr<ICampaign> campaign,
                std::shared_ptr<foundation::LocalizationBehaviour> localization,
                std::shared_ptr<LanguagePopupFactory> languagePopupFactory,
                std::shared_ptr<SocialBehaviour> social,
                std::shared_ptr<LevelsToAchievementsMigration> levelsToAchievements,
                std::shared_ptr<AchievementsToLevelsMigration> achievementsToLevels);

    bool IsLoading() const { return _isLoading; }
    /// The path of the scene last loaded on top of the title; empty before the first.
    std::string LoadedScene() const override { return _loadedScene; }

    /// For a level that was opened on its own, with no main menu to go to: from now on every
    /// request closes the window instead.
    void SetStandAlone() { _isStandAlone = true; }

    /// The start-up, from the logo through the first choice of language to the main menu.
    Routine LoadFromTitle();
    /// Returns to the main menu. `afterLoad` runs just before it is uncovered.
    void LoadLab(bool withCollapse, std::function<void()> afterLoad = {});
    /// `animationHelper`, if any, shrinks away with the wipe. A level that cannot be loaded ends in
    /// the main menu with a message; a request without a level is logged and refused.
    void LoadLevel(const Handle<foundation::AnimationHelper>& animationHelper, LevelDataPtr level,
                   const MatchStartParameter& matchStartParameter);

    /// Goes back to the main menu from a level that has stopped loading, and says that it failed:
    /// once the change that opened the level is over, unless the level has been left by then.
    void LeaveFailedLevel();

    /// These two keep the connection to the other peers, which every other change ends.
    void LoadMultiplayerLevel(LevelDataPtr level);
    void LoadLabWithPeers();

    /// Ends the loaded scene's scope.
    void Dispose() override;

private:
    bool TryBeginChange();
    Routine UncoverTitle();
    Routine AskForLanguage();
    Routine LoadLabAsync(bool withCollapse, std::function<void()> afterLoad);
    Routine LoadLabWithoutTransition();
    Routine LeaveFailedLevelAsync(std::string level);
    Routine LoadLevelAsync(Handle<foundation::AnimationHelper> animationHelper, LevelDataPtr level,
                           MatchStartParameter matchStartParameter, MatchType matchType);
    Routine StartLevel(LevelDataPtr level, MatchStartParameter matchStartParameter,
                       MatchType matchType);
    Routine LoadSceneAsync(std::string scenePath);
    Routine UnloadScene();
    Routine CollapseScreen() const;
    Routine ExpandScreen() const;

    std::shared_ptr<LabFactory> _labFactory;
    std::shared_ptr<SwitchOffMultiplayer> _switchOffMultiplayer;
    std::shared_ptr<LevelFactory> _levelFactory;
    std::shared_ptr<foundation::IMenuCamera> _menuCamera;
    std::shared_ptr<ICampaign> _campaign;
    std::shared_ptr<foundation::LocalizationBehaviour> _localization;
    std::shared_ptr<LanguagePopupFactory> _languagePopupFactory;
    std::shared_ptr<SocialBehaviour> _social;
    std::shared_ptr<LevelsToAchievementsMigration> _levelsToAchievements;
    std::shared_ptr<AchievementsToLevelsMigration> _achievementsToLevels;

    DisposablePtr _sceneLifetime;
    Handle<Laboratory> _laboratory;
    std::string _loadedScene;
    bool _isLoading = false;
    bool _isStandAlone = false;
};

} // namespace ovelin::campaign
