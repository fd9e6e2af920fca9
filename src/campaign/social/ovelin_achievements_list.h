#pragma once

#include <array>

#include "campaign/social/ovelin_achievement.h"

namespace ovelin::campaign {

/// The game's achievements, each with its number of steps.
struct OvelinAchievementsList {
    /// Names one of them, as in `&OvelinAchievementsList::Undo50Moves`, or with null none.
    using Selector = OvelinAchievement OvelinAchievementsList::*;

    static constexpr std::size_t Count = 9;
    static constexpr bool IsPlatformSupported = true;

    static constexpr bool GetIsPlatformSupported() { return IsPlatformSupported; }
    static std::array<Selector, Count> GetAll();
    /// Null for a chapter that has no achievements.
    static Selector ChapterBaseLevelsCompeted(int chapterNumber);
    static Selector ChapterHardLevelsCompeted(int chapterNumber);

    std::vector<std::string> Ids() const;

    /// Touches that the board refused.
    OvelinAchievement GetRefused10Times{"GetRefused10Times", 10};
    /// Chapters that reached gold.
    OvelinAchievement OvelinLord{"OvelinLord", 3};
    OvelinAchievement Chapter1BaseLevelsCompleted{"Chapter1BaseLevelsCompleted", 19};
    OvelinAchievement Chapter1HardLevelsCompleted{"Chapter1HardLevelsCompleted", 5};
    OvelinAchievement Chapter2BaseLevelsCompleted{"Chapter2BaseLevelsCompleted", 21};
    OvelinAchievement Chapter2HardLevelsCompleted{"Chapter2HardLevelsCompleted", 5};
    OvelinAchievement Chapter3BaseLevelsCompleted{"Chapter3BaseLevelsCompleted", 26};
    OvelinAchievement Chapter3HardLevelsCompleted{"Chapter3HardLevelsCompleted", 6};
    OvelinAchievement Undo50Moves{"Undo50Moves", 50};
};

} // namespace ovelin::campaign
