/*
 * Derives a chapter's state from its levels and opens levels as others are completed. The levels
 * are shared pointers, so changes made here reach whoever else holds them. Whether the chapter is
 * locked is decided outside, by the predicate given to the constructor.
 */
#include "campaign/progress/chapter.h"

#include <algorithm>
#include <iterator>
#include <utility>

#include "engine/core/error.h"

namespace ovelin::campaign {

Chapter::Chapter(int number, std::vector<LevelDataPtr> levels, LockPredicate isLocked)
    : Number(number), _levels(std::move(levels)), _isLocked(std::move(isLocked)) {}

ChapterState Chapter::CalculateState() const {
    // Tested first, so a locked chapter stays Locked whatever its levels say. A chapter without
    // hard levels counts 0 of 0 as full and goes from Open straight to Gold.
    if (_isLocked(*this)) return ChapterState::Locked;
    if (!GetNormalLevelsProgress().IsFull()) return ChapterState::Open;
    return GetHardLevelsProgress().IsFull() ? ChapterState::Gold : ChapterState::BaseLevelCompleted;
}

LevelDataPtr Chapter::operator[](std::string_view scenePath) const {
    const auto level = std::ranges::find(_levels, scenePath, &LevelData::LevelPath);
    return level == _levels.end() ? nullptr : *level;
}

LevelDataPtr Chapter::Next(std::string_view scenePath) const {
    auto level = std::ranges::find(_levels, scenePath, &LevelData::LevelPath);
    // The iterator advances only if the level was found, because || stops at the first true
    // operand.
    return level == _levels.end() || ++level == _levels.end() ? nullptr : *level;
}

float Chapter::CalculateProgress() const {
    const auto completed = std::ranges::count_if(_levels, &LevelData::IsCompleted);
    return LevelsProgress{static_cast<int>(_levels.size()), static_cast<int>(completed)}.Progress();
}

void Chapter::CompleteLevel(std::string_view scenePath) {
    const LevelDataPtr completed = (*this)[scenePath];
    if (!completed) throw ArgumentOutOfRangeError("scenePath");
    completed->Complete();

    if (const LevelDataPtr next = Next(scenePath)) next->UnlockIfLocked();
    if (!GetNormalLevelsProgress().IsFull()) return;
    // The normal levels are all completed by now, so this affects only hard ones that are still
    // locked.
    for (const LevelDataPtr& level : _levels) level->UnlockIfLocked();
}

void Chapter::OpenAsCompletedLevelsWould(std::string_view scenePath) const {
    const auto level = std::ranges::find(_levels, scenePath, &LevelData::LevelPath);
    if (level == _levels.end()) return;
    // The test for the first level must come first, as std::prev has nothing to step back to
    // there.
    const bool followsACompleted = level != _levels.begin() && (*std::prev(level))->IsCompleted();
    const bool isFreedHard = (*level)->IsHard() && GetNormalLevelsProgress().IsFull();
    if (followsACompleted || isFreedHard) (*level)->UnlockIfLocked();
}

Chapter::LevelsProgress Chapter::CountLevels(bool isHard) const {
    LevelsProgress progress;
    for (const LevelDataPtr& level : _levels) {
        if (level->IsHard() != isHard) continue;
        ++progress.TotalCount;
        if (level->IsCompleted()) ++progress.Completed;
    }
    return progress;
}

} // namespace ovelin::campaign
