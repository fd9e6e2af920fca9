#include "support/play/running_game.h"

#include <stdexcept>

#include <fmt/format.h>

#include "app/game.h"
#include "app/root.h"
#include "campaign/loading/scene_loader.h"
#include "campaign/menu/level_goal_data_repository.h"
#include "campaign/progress/campaign.h"
#include "engine/platform/preferences/preferences.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text/text.h"
#include "engine/ui/user_interface.h"
#include "engine/ui/widgets/widget.h"
#include "foundation/localization/localization_behaviour.h"

namespace ovelin::test {
namespace {

TestGameSettings GameSettingsOf(const PlaySettings& settings) {
    TestGameSettings game{settings.Size, settings.ExtraAssets, settings.DataFolder};
    if (settings.Levels) {
        std::vector<std::string> scenes = {"Assets/Scenes/Title.scene",
                                           campaign::SceneLoader::MainMenuScene};
        scenes.insert(scenes.end(), settings.Levels->begin(), settings.Levels->end());
        game.ExtraAssets["SceneList.json"] = ToJson(scenes);
        for (const std::string& path : *settings.Levels) {
            const std::string key = campaign::LevelKeyOf(*campaign::LevelData::StandAlone(path));
            game.ExtraAssets.try_emplace(key + ".json", "{}");
        }
    }
    return game;
}

bool IsNamed(const SceneObject& object, std::string_view name) {
    return name.ends_with(object.Name) && ("/" + object.Path()).ends_with(fmt::format("/{}", name));
}

} // namespace

RunningGame::RunningGame(const PlaySettings& settings) : TestGame(GameSettingsOf(settings)) {
    World& world = **this;
    constexpr const char* LanguageKey = foundation::LocalizationBehaviour::LanguageSettingKey;
    if (auto& store = world.Get<Preferences>(); settings.Language && !store.HasKey(LanguageKey)) {
        store.SetString(LanguageKey, *settings.Language);
    }
    app::StartGame(world);
    if (settings.Replace) {
        settings.Replace(world.GetScenes().FindComponent<app::Root>()->Composition().Builder());
    }
}

void RunningGame::FinishLoading() {
    Step();
    StepUntil([loader = Resolve<campaign::SceneLoader>()] { return !loader->IsLoading(); });
}

void RunningGame::OpenLevel(const std::string& scenePath,
                            const campaign::MatchStartParameter& parameter) {
    FinishLoading();
    const auto chapter = Resolve<campaign::ICampaign>()->TryGetChapter(
        campaign::Campaign::GetChapterNumber(scenePath));
    const auto level = chapter ? (*chapter)[scenePath] : nullptr;
    if (!level) throw std::invalid_argument(scenePath + " is not in the campaign");
    Resolve<campaign::SceneLoader>()->LoadLevel(nullptr, level, parameter);
    FinishLoading();
}

std::string RunningGame::LoadedScene() {
    return Resolve<campaign::SceneLoader>()->LoadedScene();
}

SceneObject* RunningGame::Find(std::string_view name) {
    SceneObject* found = nullptr;
    (*this)->GetScenes().Visit(Inactive::Skip, [&](SceneObject& object) {
        if (!found && IsNamed(object, name)) found = &object;
    });
    return found;
}

std::optional<Vec2> RunningGame::FindButton(std::string_view name) {
    World& world = **this;
    const Rect screen{Vec2(0), Vec2(world.GetScreen().Size)};
    for (const Widget* widget : world.GetScenes().FindComponents<Widget>()) {
        if (!IsNamed(widget->Object(), name) || !widget->IsInteractable()) continue;
        const Vec2 center = ScreenCenterOf(widget->Object());
        const auto graphics = UserInterface::Of(world).GraphicsAt(center);
        if (!screen.Contains(center) || graphics.empty()) continue;
        if (graphics.front()->Object().GetComponentInParent<Widget>() == widget) return center;
    }
    return std::nullopt;
}

void RunningGame::TapButton(std::string_view name, float limit) {
    constexpr float PixelsOfRest = 1;
    std::optional<Vec2> last;
    for (float waited = 0; waited < limit; waited += FrameTime) {
        const std::optional<Vec2> now = FindButton(name);
        if (now && last && glm::distance(*now, *last) < PixelsOfRest) return Tap(*now);
        last = now;
        Step();
    }
    throw std::runtime_error(fmt::format("There is no button {} to press", name));
}

std::vector<std::string> RunningGame::ShownTexts() {
    std::vector<std::string> texts;
    for (const Text* text : (*this)->GetScenes().FindComponents<Text>()) {
        if (text->IsShown()) texts.push_back(text->GetText());
    }
    return texts;
}

Scope& RunningGame::Container() {
    auto* root = (*this)->GetScenes().FindComponent<app::Root>();
    if (!root || !root->Composition().Container())
        throw std::logic_error("The game has not started");
    return *root->Composition().Container();
}

Vec2 ScreenCenterOf(SceneObject& object) {
    const auto corners = RectTransform::Of(object).WorldCorners();
    return object.GetComponentInParent<Canvas>()->WorldToScreenPoint((corners[0] + corners[2]) /
                                                                     2.0f);
}

} // namespace ovelin::test
