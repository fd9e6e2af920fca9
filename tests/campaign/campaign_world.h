#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "campaign/progress/campaign.h"
#include "campaign/social/social_behaviour.h"
#include "engine/container/container_builder.h"
#include "engine/platform/device.h"
#include "engine/platform/preferences/preferences.h"
#include "support/test_world.h"

namespace ovelin::test {

/// A games service that holds what it is told, and fails as the test asks.
struct ScriptedGamesService final : IGamesService {
    void Authenticate(Answer answer) override {
        ++SignInAttempts;
        answer(SignsIn);
    }
    void LoadAchievements(AchievementsAnswer answer) override {
        std::vector<ReportedAchievement> entries;
        for (const auto& [id, percent] : Percents) entries.push_back({id, percent, percent >= 100});
        answer(entries);
    }
    void ReportProgress(const std::string& id, double percent, Answer answer) override {
        if (Throws) throw std::runtime_error("the service broke");
        if (TakesReports) Percents[id] = percent;
        answer(TakesReports);
    }
    void ShowAchievements() override {}

    std::map<std::string, double> Percents;
    int SignInAttempts = 0;
    bool SignsIn = true;
    bool TakesReports = true;
    bool Throws = false;
};

/// The campaign and its achievements on a scene list of the test's own.
class CampaignWorld : public TestWorld {
public:
    /// Each scene is such as "Part_1/Level2". Without a folder, the store lives in memory.
    explicit CampaignWorld(const std::vector<std::string>& scenes = {},
                           const std::optional<std::filesystem::path>& folder = {})
        : TestWorld({{"SceneList.json", ToJson(PathsOf(scenes))}}),
          Store(folder ? (*this)->Add<Preferences>(*folder) : (*this)->Add<Preferences>()) {
        (*this)->Add<Device>();
        Restart();
    }

    /// Begins a new run on the same store and service.
    void Restart() {
        ContainerBuilder builder;
        builder.RegisterInstance<IGamesService>(Service);
        const auto scope = builder.Build();
        Social = Share(
            (*this)->GetScenes().CreateObject("Social").AddComponent<campaign::SocialBehaviour>());
        Social->InjectFrom(*scope);
        scope->Dispose();

        Campaign = campaign::Campaign::Load();
        Campaign->SocialBehaviour = *Social;
    }

    /// `place` counts from 1.
    campaign::LevelData& Level(int chapter, int place) const {
        return *Campaign->TryGetChapter(chapter)->GetLevels().at(place - 1);
    }
    void Complete(int chapter, int place) const {
        Campaign->CompleteLevel(Level(chapter, place), true);
    }
    /// A letter for each level, '#' locked, 'o' open or '*' completed, and a blank between
    /// chapters.
    std::string States() const {
        std::string states;
        for (int number = 1; const auto chapter = Campaign->TryGetChapter(number); ++number) {
            if (number > 1) states += ' ';
            for (const auto& level : chapter->GetLevels()) {
                states += "#o*"[static_cast<int>(level->State())];
            }
        }
        return states;
    }
    int Steps(campaign::SocialBehaviour::Selector achievement) const {
        return Social->GetStateSnapshot(achievement).CurrentStep;
    }

    Preferences& Store;
    std::shared_ptr<ScriptedGamesService> Service = std::make_shared<ScriptedGamesService>();
    std::shared_ptr<campaign::SocialBehaviour> Social;
    std::shared_ptr<campaign::Campaign> Campaign;

private:
    static std::vector<std::string> PathsOf(std::vector<std::string> scenes) {
        for (std::string& scene : scenes) scene = fmt::format("Assets/Levels/{}.scene", scene);
        return scenes;
    }
};

} // namespace ovelin::test
