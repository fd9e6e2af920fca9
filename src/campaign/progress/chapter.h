#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "campaign/progress/level_data.h"

namespace ovelin::campaign {

enum class ChapterState { Locked = 0, Open = 1, BaseLevelCompleted = 2, Gold = 3 };

/// The levels of one chapter. Its state is not stored: it follows from theirs.
class Chapter {
public:
    struct LevelsProgress {
        int TotalCount = 0;
        int Completed = 0;

        /// Not a number when there are no levels.
        float Progress() const {
            return static_cast<float>(Completed) / static_cast<float>(TotalCount);
        }
        bool IsFull() const { return Completed == TotalCount; }
    };

    using LockPredicate = std::function<bool(const Chapter&)>;

    Chapter(int number, std::vector<LevelDataPtr> levels, LockPredicate isLocked);

    int Number;

    ChapterState State() const { return CalculateState(); }
    ChapterState CalculateState() const;

    /// In the order of the scene list.
    const std::vector<LevelDataPtr>& GetLevels() const { return _levels; }
    /// Null when the scene is not in this chapter.
    LevelDataPtr operator[](std::string_view scenePath) const;
    /// The level after that one, hard or not; null after the last.
    LevelDataPtr Next(std::string_view scenePath) const;

    LevelsProgress GetNormalLevelsProgress() const { return CountLevels(false); }
    LevelsProgress GetHardLevelsProgress() const { return CountLevels(true); }
    /// The completed share of all its levels.
    float CalculateProgress() const;

    /// Also opens the next level, and every hard one once the normal ones are all completed.
    /// Throws `ArgumentOutOfRangeError` when the scene is not in this chapter.
    void CompleteLevel(std::string_view scenePath);
    /// Opens that level, when it is locked, as completing the others would have: after a completed
    /// level, or as a hard one once the normal ones are all completed.
    void OpenAsCompletedLevelsWould(std::string_view scenePath) const;

private:
    LevelsProgress CountLevels(bool isHard) const;

    std::vector<LevelDataPtr> _levels;
    LockPredicate _isLocked;
};

using ChapterPtr = std::shared_ptr<Chapter>;

} // namespace ovelin::campaign
