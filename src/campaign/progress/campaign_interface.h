#pragma once

#include "campaign/progress/chapter.h"

namespace ovelin::campaign {

/// The player's progress through the chapters.
class ICampaign {
public:
    virtual ~ICampaign() = default;

    /// The level that was started last in this run, or null. The main menu opens at it.
    LevelDataPtr LastPlayedLevelInSession;

    bool IsFirstLaunch() const { return false; }
    virtual bool HasFeedback() const = 0;

    /// The next level of the same chapter, or null.
    virtual LevelDataPtr TryGetNextLevel(const LevelData& level) const = 0;
    /// Null when there is no such chapter.
    virtual ChapterPtr TryGetChapter(int chapterNumber) const = 0;
    virtual bool IsAllLevelsCompleted() const = 0;

    /// Derives the chapters from the scene list.
    virtual void CreateChapters() = 0;

    // Each of these is saved at once.
    virtual void SetHintIsUsed(LevelData& level, int round) = 0;
    virtual void CompleteLevel(const LevelData& level, bool reportAchievement) = 0;
    virtual void SetPlayedAtLeastOnce() = 0;
    virtual void ReceiveFeedback() = 0;
};

} // namespace ovelin::campaign
