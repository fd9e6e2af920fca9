/*
 * Runs a change of scene as a coroutine: the wipe closes, the old scope is disposed and its scene
 * unloaded, the new scene is loaded and given its scope, and the wipe opens. A request claims
 * `_isLoading`, so that a second one is dropped, and starts a routine that goes on after the call
 * returns and holds the flag through a `FlagScope`. `_sceneLifetime`, `_loadedScene` and
 * `_laboratory` together describe what lies on top of the title. A level that fails falls back to
 * the main menu, while a main menu that fails closes the program.
 */
#include "campaign/loading/scene_loader.h"

#include <utility>

#include "board/camera/fade_effect_extensions.h"
#include "campaign/menu/chapters/chapter_selection_screen.h"
#include "campaign/menu/laboratory.h"
#include "campaign/options/language_popup.h"
#include "campaign/social/achievement_migrations.h"
#include "engine/core/error.h"
#include "engine/platform/window.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas.h"
#include "foundation/animation/animation_helper.h"
#include "foundation/async/flag_scope.h"
#include "foundation/async/global_runner.h"
#include "foundation/async/load_wait.h"
#include "foundation/async/multiple_enumerators.h"
#include "foundation/cameras/camera_handles.h"
#include "foundation/cameras/main_screen_image_effect.h"
#include "foundation/cameras/transition_image_effect.h"
#include "foundation/localization/localization_behaviour.h"
#include "foundation/localization/localized_text.h"

namespace ovelin::campaign {
namespace {

using foundation::StartCoroutineGlobal;

constexpr float CoverFadeDuration = 0.2f;
constexpr double ShortestLogoTime = 3;
constexpr float PauseAroundShow = 0.1f;

void RemoveLogo(Scenes& scenes) {
    SceneObject* logo = nullptr;
    // Objects that are switched off are skipped, so a logo that is already hidden is not found and
    // nothing happens.
    scenes.Visit(Inactive::Skip, [&logo](SceneObject& object) {
        if (object.Name == "__Logo") logo = &object;
    });
    if (!logo) return;
    for (const Canvas* canvas : logo->GetComponentsInChildren<Canvas>()) canvas->Object().Destroy();
    logo->SetActive(false);
}

} // namespace

SceneLoader::SceneLoader(std::shared_ptr<LabFactory> labFactory,
                         std::shared_ptr<SwitchOffMultiplayer> switchOffMultiplayer,
                         std::shared_ptr<LevelFactory> levelFactory,
                         std::shared_ptr<foundation::IMenuCamera> menuCamera,
                         std::shared_ptr<ICampaign> campaign,
                         std::shared_ptr<foundation::LocalizationBehaviour> localization,
                         std::shared_ptr<LanguagePopupFactory> languagePopupFactory,
                         std::shared_ptr<SocialBehaviour> social,
                         std::shared_ptr<LevelsToAchievementsMigration> levelsToAchievements,
                         std::shared_ptr<AchievementsToLevelsMigration> achievementsToLevels)
    : _labFactory(std::move(labFactory)),
      _switchOffMultiplayer(std::move(switchOffMultiplayer)),
      _levelFactory(std::move(levelFactory)),
      _menuCamera(std::move(menuCamera)),
      _campaign(std::move(campaign)),
      _localization(std::move(localization)),
      _languagePopupFactory(std::move(languagePopupFactory)),
      _social(std::move(social)),
      _levelsToAchievements(std::move(levelsToAchievements)),
      _achievementsToLevels(std::move(achievementsToLevels)) {}

Routine SceneLoader::LoadFromTitle() {
    const foundation::FlagScope loading(_isLoading);
    // The runner's first use settles which scene it lives in, and only the title outlasts them all.
    WAIT(StartCoroutineGlobal(UncoverTitle()));
    if (!_localization->IsLanguageSelected()) WAIT(AskForLanguage());

    // The callback holds the two migrations and not `this`, so they stay alive however late it is
    // called.
    _social->Initialize([first = _levelsToAchievements, second = _achievementsToLevels] {
        first->TryApply();
        second->TryApply();
    });

    World& world = World::Current();
    // Counted from here, after any choice of language. If the menu takes 1 of the 3, the loop
    // below waits out the other 2; if it takes 5, the loop does not wait at all.
    const double logoEnd = world.GetClock().Time + ShortestLogoTime;
    WAIT(LoadLabWithoutTransition());
    while (!world.GetClock().HasReached(logoEnd)) WAIT(NextFrame());

    // The logo has stayed up during the load, so the wipe closes only now, and the logo is
    // exchanged for the menu behind it.
    WAIT(CollapseScreen());
    RemoveLogo(world.GetScenes());
    WAIT(Seconds(PauseAroundShow));
    _laboratory->Show();
    WAIT(Seconds(PauseAroundShow));
    WAIT(ExpandScreen());
}

void SceneLoader::LoadLab(bool withCollapse, std::function<void()> afterLoad) {
    Window::SetKeepsScreenAwake(false);
    if (TryBeginChange()) StartCoroutineGlobal(LoadLabAsync(withCollapse, std::move(afterLoad)));
}

void SceneLoader::LoadLevel(const Handle<foundation::AnimationHelper>& animationHelper,
                            LevelDataPtr level, const MatchStartParameter& matchStartParameter) {
    if (!level) {
        LogError("A level was asked for, but none was given");
        return;
    }
    _campaign->LastPlayedLevelInSession = level;
    Window::SetKeepsScreenAwake(true);
    if (!TryBeginChange()) return;
    // The routine takes its parameters by value, because it runs on after the caller's references
    // may have ended.
    StartCoroutineGlobal(LoadLevelAsync(animationHelper, std::move(level), matchStartParameter,
                                        MatchType::Singleplayer));
}

void SceneLoader::LeaveFailedLevel() {
    // The name is copied now, so that the routine can tell later whether the same scene is still
    // loaded.
    StartCoroutineGlobal(LeaveFailedLevelAsync(_loadedScene));
}

void SceneLoader::LoadMultiplayerLevel(LevelDataPtr level) {
    // Claims the flag directly, since `TryBeginChange` would switch multiplayer off.
    if (std::exchange(_isLoading, true)) return;
    Window::SetKeepsScreenAwake(true);
    // The empty parameter stands for a start by the player's wish, with no goal of a previous
    // match.
    StartCoroutineGlobal(LoadLevelAsync(nullptr, std::move(level), {}, MatchType::Multiplayer));
}

void SceneLoader::LoadLabWithPeers() {
    if (std::exchange(_isLoading, true)) return;
    Window::SetKeepsScreenAwake(false);
    StartCoroutineGlobal(LoadLabAsync(/*withCollapse=*/true, {}));
}

void SceneLoader::Dispose() {
    // The member is emptied before the scope ends, so a second call, even one made from within the
    // disposal, finds nothing to do.
    if (const DisposablePtr lifetime = std::exchange(_sceneLifetime, nullptr)) lifetime->Dispose();
}

// After true the caller must start a routine with a `FlagScope` on `_isLoading`, or every later
// request would be dropped.
bool SceneLoader::TryBeginChange() {
    if (_isStandAlone) {
        World::Current().Get<Window>().RequestClose();
        return false;
    }
    // Tests and claims in one step. A dropped request returns here and leaves the connections
    // alone.
    if (std::exchange(_isLoading, true)) return false;
    (*_switchOffMultiplayer)();
    return true;
}

Routine SceneLoader::UncoverTitle() {
    const DisposablePtr white =
        board::FadeEffectExtensions::WithFadeColor(*_menuCamera, Color::White());
    auto& cover =
        _menuCamera->Camera()->Object().RequireComponent<foundation::MainScreenImageEffect>();
    // Set before the effect is enabled, so that it does not start with older values.
    cover.Amount = cover.Clarity = 0;
    cover.SetEnabled(true);

    while (!_localization->IsInitialized()) WAIT(NextFrame());
    const Scenes& scenes = World::Current().GetScenes();
    // Texts may have been filled before the localization was ready, so they are renewed ahead of
    // the fade.
    for (auto* text : scenes.FindComponents<foundation::LocalizedText>()) text->Invalidate();

    WAIT(foundation::InternalRoutine(
        board::FadeEffectExtensions::FadeOutFromColor(*_menuCamera, CoverFadeDuration)));
    white->Dispose();
}

Routine SceneLoader::AskForLanguage() {
    Handle<LanguagePopup> popup;
    try {
        popup = (*_languagePopupFactory)().get();
        WAIT(foundation::WaitUntilLoaded([popup] { return popup->IsInitialized(); },
                                         "The language popup"));
    } catch (...) {
        // The player can choose later in the options; until then the device's language holds.
        LogError("The language cannot be asked for: {}", Describe(std::current_exception()));
        co_return;
    }
    // Outside the `try`, so the fallback above covers only finding and loading the popup. The loop
    // after it also ends when the popup is destroyed without being closed.
    WAIT(StartCoroutineGlobal(popup->Show()));
    while (popup && popup->IsOpen()) WAIT(NextFrame());
}

// Without the collapse the wipe should already be closed, as it is when `LoadLevelAsync` comes
// here after a failure; otherwise the exchange of scenes would be seen.
Routine SceneLoader::LoadLabAsync(bool withCollapse, std::function<void()> afterLoad) {
    const foundation::FlagScope loading(_isLoading);
    if (withCollapse) WAIT(CollapseScreen());
    WAIT(LoadLabWithoutTransition());
    _laboratory->Show();
    if (afterLoad) afterLoad();
    WAIT(ExpandScreen());
}

Routine SceneLoader::LoadLabWithoutTransition() {
    try {
        WAIT(LoadSceneAsync(MainMenuScene));
        // In the frame of the load, so that the menu has its services before it starts.
        const auto lab = (*_labFactory)();
        // Kept before the checks, so that the scope still has an owner that can dispose it if one
        // of them throws.
        _sceneLifetime = lab;
        if (!lab->Value) throw DataError("it has no Laboratory");
        const Handle<ChapterSelectionScreen> chapters =
            World::Current().GetScenes().FindComponent<ChapterSelectionScreen>();
        if (!chapters) throw DataError("it has no ChapterSelectionScreen");
        WAIT(foundation::WaitUntilLoaded([chapters] { return chapters->Initialized(); },
                                         "The main menu's chapters"));
        // Set last, as the sign of success for which the loop at the end looks.
        _laboratory = lab->Value.get();
    } catch (...) {
        // The game's own files are damaged, and without its menu the player could go nowhere.
        LogError("The main menu cannot be shown: {}", Describe(std::current_exception()));
        World::Current().Get<Window>().RequestClose(/*hasFailed=*/true);
        // Forgets the menu of an earlier load too, which could otherwise end the loop below.
        _laboratory = {};
    }
    // Nothing follows a failure: the program ends after this frame.
    while (!_laboratory) WAIT(NextFrame());
}

Routine SceneLoader::LeaveFailedLevelAsync(std::string level) {
    // The level's own load may still be uncovering the screen, and would refuse a change.
    while (_isLoading) WAIT(NextFrame());
    // Unless the player has left it meanwhile.
    if (_loadedScene != level) co_return;
    Window::SetKeepsScreenAwake(false);
    if (!TryBeginChange()) co_return;
    // The callback reads `_laboratory` when it runs, after the load has set it. A handle copied at
    // this point would belong to an earlier menu.
    StartCoroutineGlobal(
        LoadLabAsync(/*withCollapse=*/true, [this] { _laboratory->ShowLevelFailure(); }));
}

Routine SceneLoader::LoadLevelAsync(Handle<foundation::AnimationHelper> animationHelper,
                                    LevelDataPtr level, MatchStartParameter matchStartParameter,
                                    MatchType matchType) {
    const foundation::FlagScope loading(_isLoading);
    if (animationHelper) {
        // The wipe and the shrinking run side by side, and the load begins when both are done.
        WAIT(foundation::MultipleEnumerators::WhenAllParams(CollapseScreen(),
                                                            animationHelper->AnimateScale(0)));
    } else {
        WAIT(CollapseScreen());
    }

    // C++ does not let a coroutine wait inside a `catch` block, so the handler only notes the
    // failure and the way back to the menu follows after it.
    bool hasFailed = false;
    try {
        WAIT(StartLevel(level, matchStartParameter, matchType));
    } catch (...) {
        LogError("The level {} cannot be played: {}", level->LevelPath(),
                 Describe(std::current_exception()));
        hasFailed = true;
    }

    if (hasFailed) {
        (*_switchOffMultiplayer)();
        Window::SetKeepsScreenAwake(false);
        // The wipe is still closed from the start of this routine, hence no second collapse. The
        // menu's load also unloads the failed level and ends its scope, if it had got that far.
        WAIT(LoadLabAsync(false, [this] { _laboratory->ShowLevelFailure(); }));
    } else {
        WAIT(ExpandScreen());
    }
}

Routine SceneLoader::StartLevel(LevelDataPtr level, MatchStartParameter matchStartParameter,
                                MatchType matchType) {
    WAIT(LoadSceneAsync(level->LevelPath()));
    // The board starts before a match is built on it.
    WAIT(NextFrame());
    // The factory works on the active scene, which `LoadSceneAsync` has just made this level's.
    const auto playing = (*_levelFactory)(matchType, level);
    // Kept before `Start`, so that a match that throws there still leaves a scope for the next
    // unload to dispose.
    _sceneLifetime = playing;
    playing->Value->Start(matchStartParameter);
}

Routine SceneLoader::LoadSceneAsync(std::string scenePath) {
    WAIT(UnloadScene());
    // Recorded before the load, so that code running during it already sees the new path in
    // `LoadedScene`.
    _loadedScene = scenePath;
    Scenes& scenes = World::Current().GetScenes();
    scenes.Load(scenePath);
    scenes.SetActive(scenePath);
}

Routine SceneLoader::UnloadScene() {
    // Before the first load there is only the title, which must stay.
    if (_loadedScene.empty()) co_return;
    // The scope ends while its scene is still loaded, so its services can reach their objects as
    // they shut down.
    Dispose();
    WAIT(World::Current().GetScenes().UnloadAsync(_loadedScene));
}

// Not a coroutine itself: it looks the effect up at the call and hands back the effect's own
// routine for the caller to wait on.
Routine SceneLoader::CollapseScreen() const {
    const SceneObject& camera = _menuCamera->Camera()->Object();
    return camera.RequireComponent<foundation::TransitionImageEffect>().Collapse();
}

Routine SceneLoader::ExpandScreen() const {
    const SceneObject& camera = _menuCamera->Camera()->Object();
    return camera.RequireComponent<foundation::TransitionImageEffect>().Expand();
}

} // namespace ovelin::campaign
