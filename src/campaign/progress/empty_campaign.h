#pragma once

#include "campaign/progress/campaign_interface.h"

namespace ovelin::campaign {

/// Stands in for the campaign while a level is played on its own. It saves nothing.
class EmptyCampaign final : public ICampaign {
public:
    bool HasFeedback() const override { return false; }

    LevelDataPtr TryGetNextLevel(const LevelData& /*level*/) const override {
        return LevelData::StandAlone();
    }
    ChapterPtr TryGetChapter(int /*chapterNumber*/) const override {
        return std::make_shared<Chapter>(LevelData::NoNumber, std::vector<LevelDataPtr>(),
                                         [](const Chapter&) { return false; });
    }
    bool IsAllLevelsCompleted() const override { return false; }

    void CreateChapters() override {}
    void SetHintIsUsed(LevelData& level, int round) override { level.SetHintIsUsed(round); }
    void CompleteLevel(const LevelData& /*level*/, bool /*reportAchievement*/) override {}
    void SetPlayedAtLeastOnce() override {}
    void ReceiveFeedback() override {}
};

} // namespace ovelin::campaign
