#pragma once

#include "campaign/progress/campaign_interface.h"
#include "campaign/progress/level_records.h"
#include "engine/scene/handle.h"

namespace ovelin::campaign {

class SocialBehaviour;

/// The stored campaign. Its chapters are configured nowhere: every scene of the scene list with
/// "Part_" and a digit in its path belongs to the chapter of that digit.
class Campaign final : public ICampaign {
public:
    // Every player's progress is stored under these two names: never change them.
    static constexpr const char* StoredTypeName = "Assets.Code.Progress.Campaign";
    static constexpr const char* Key = "Assets.Code.Progress.Campaign462717";

    /// The stored campaign with its chapters; a new one when there is none or it is damaged. A
    /// record that is damaged or impossible is left out, and its level begins as a new one would,
    /// but for what the records around it have opened.
    static std::shared_ptr<Campaign> Load();

    /// Throws `DataError` when no digit follows "Part_".
    static int GetChapterNumber(const std::string& path);
    static int GetChapterIndexFromNumber(int number) { return number - 1; }

    Campaign() = default;
    /// Its chapters refer to it.
    Campaign(const Campaign&) = delete;
    Campaign& operator=(const Campaign&) = delete;

    /// Gets the achievement steps.
    Handle<campaign::SocialBehaviour> SocialBehaviour;

    bool HasFeedback() const override { return _hasFeedback; }
    LevelDataPtr TryGetNextLevel(const LevelData& level) const override;
    ChapterPtr TryGetChapter(int chapterNumber) const override;
    bool IsAllLevelsCompleted() const override;
    bool IsChapterLocked(const Chapter& chapter) const;

    void CreateChapters() override;
    void SetHintIsUsed(LevelData& level, int round) override;
    /// Throws `ArgumentOutOfRangeError` for a level that is in no chapter.
    void CompleteLevel(const LevelData& level, bool reportAchievement) override;
    void SetPlayedAtLeastOnce() override;
    void ReceiveFeedback() override;

    /// Keeps the levels that another running copy of the game has opened or completed meanwhile.
    void Save() const;
    void Fields(FieldList& fields);

private:
    /// Null when there is none or it is damaged. It has no chapters.
    static std::shared_ptr<Campaign> ReadStored();
    /// Without the records that cannot be read or could never have been written. Throws
    /// `DataError`.
    static std::shared_ptr<Campaign> Parse(const std::string& text);
    /// Lets every save of the store keep what another running copy has completed meanwhile.
    static void MergeSavesOf(const std::shared_ptr<Campaign>& campaign);

    void TakeProgressOf(const Campaign& other) const;
    /// What another running copy has saved since.
    void TakeSavedProgress() const;
    ChapterPtr CreateChapter(int number, const std::vector<std::string>& scenePaths);
    void AddLevelData(LevelDataPtr level) { _levelsByPath.Levels.push_back(std::move(level)); }
    /// Opens what the stored records would have opened of the levels whose records were left out.
    void OpenInPlaceOfLeftOut() const;
    ChapterPtr FindChapter(int number) const;
    void ReportLevels(const Chapter& chapter, bool areHard) const;

    std::vector<ChapterPtr> _chapters;
    bool _isFirstLaunch = true;
    /// Every record ever made, also of scenes that have since left the list.
    LevelRecords _levelsByPath;
    bool _hasFeedback = false;
};

} // namespace ovelin::campaign
