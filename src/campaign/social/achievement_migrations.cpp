/*
 * Carries progress both ways between the campaign's levels and the achievements of its chapters.
 * One migration counts completed levels and gold chapters and sets achievement steps from them;
 * the other reads the steps and completes levels to match. Both work through the same shared
 * campaign and social objects, and neither applies before sign-in.
 */
#include "campaign/social/achievement_migrations.h"

#include <algorithm>

#include "campaign/menu/chapters/chapter_selection_screen.h"
#include "engine/scene/world.h"

namespace ovelin::campaign {
namespace {

using Achievements = OvelinAchievementsList;

// Bounds both loops. A further chapter also needs its own cases in the selectors of
// `OvelinAchievementsList`, which give null for other numbers.
constexpr int ChaptersWithAchievements = 3;

} // namespace

LevelsToAchievementsMigration::LevelsToAchievementsMigration(
    std::shared_ptr<ICampaign> campaign, std::shared_ptr<SocialBehaviour> social)
    : MigrationBase("LevelsToAchievementsMigration"),
      _campaign(std::move(campaign)),
      _social(std::move(social)) {}

void LevelsToAchievementsMigration::Migrate() {
    int goldChapters = 0;
    for (int number = 1; number <= ChaptersWithAchievements; ++number) {
        const ChapterPtr chapter = _campaign->TryGetChapter(number);
        if (!chapter) break;

        // With no normal level completed, the chapter's hard levels are not counted either.
        if (const int normal = chapter->GetNormalLevelsProgress().Completed; normal > 0) {
            RaiseTo(Achievements::ChapterBaseLevelsCompeted(number), normal);
            RaiseTo(Achievements::ChapterHardLevelsCompeted(number),
                    chapter->GetHardLevelsProgress().Completed);
        }
        if (chapter->State() == ChapterState::Gold) ++goldChapters;
    }
    // This one may go down: the other migration adds a step for each chapter that it makes gold.
    _social->SetAchievementStep(&Achievements::OvelinLord, goldChapters);
}

// Never lowers an achievement: with 7 steps already counted and 4 levels completed here, it stays
// at 7.
void LevelsToAchievementsMigration::RaiseTo(SocialBehaviour::Selector achievement, int step) {
    const int current = _social->GetStateSnapshot(achievement).CurrentStep;
    _social->SetAchievementStep(achievement, std::max(current, step));
}

AchievementsToLevelsMigration::AchievementsToLevelsMigration(
    std::shared_ptr<ICampaign> campaign, std::shared_ptr<SocialBehaviour> social)
    : MigrationBase("AchievementsToLevelsMigration"),
      _campaign(std::move(campaign)),
      _social(std::move(social)) {}

void AchievementsToLevelsMigration::Migrate() {
    for (int number = 1; number <= ChaptersWithAchievements; ++number) {
        if (const auto chapter = _campaign->TryGetChapter(number)) {
            Restore(number, chapter->GetLevels());
        }
    }
    if (auto* menu = World::Current().GetScenes().FindComponent<ChapterSelectionScreen>()) {
        menu->InvalidateLevels();
    }
}

// `levels` is a copy, so sorting leaves the caller's list in its order, while the pointers still
// lead to the shared records.
void AchievementsToLevelsMigration::Restore(int chapterNumber, std::vector<LevelDataPtr> levels) {
    std::ranges::stable_sort(levels, {}, &LevelData::NumberInChapter);

    const int normalSteps =
        _social->GetStateSnapshot(Achievements::ChapterBaseLevelsCompeted(chapterNumber))
            .CurrentStep;
    // Normal steps go by number: 4 steps complete the levels numbered 1 to 4. The `false` turns
    // off achievement reporting, since these steps came from the achievements.
    for (const LevelDataPtr& level : levels) {
        if (level->NumberInChapter() <= normalSteps) _campaign->CompleteLevel(*level, false);
    }

    int hardSteps =
        _social->GetStateSnapshot(Achievements::ChapterHardLevelsCompeted(chapterNumber))
            .CurrentStep;
    // Hard steps go by count instead, from the lowest number up: 2 steps with hard levels 20, 21
    // and 22 complete 20 and 21. A hard level that is already completed uses up a step too.
    for (const LevelDataPtr& level : levels) {
        if (!level->IsHard() || hardSteps <= 0) continue;
        _campaign->CompleteLevel(*level, false);
        --hardSteps;
    }
}

} // namespace ovelin::campaign
