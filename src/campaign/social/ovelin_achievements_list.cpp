/*
 * Gives access to the achievements through pointers to members, so that callers can loop over them
 * or pick one by chapter without holding a particular list.
 */
#include "campaign/social/ovelin_achievements_list.h"

namespace ovelin::campaign {
namespace {

using List = OvelinAchievementsList;

} // namespace

// A new achievement must be added here and to `Count`. Raising `Count` alone would fill the
// array's end with null selectors, which must not be dereferenced.
std::array<List::Selector, List::Count> OvelinAchievementsList::GetAll() {
    return {&List::GetRefused10Times,
            &List::OvelinLord,
            &List::Chapter1BaseLevelsCompleted,
            &List::Chapter1HardLevelsCompleted,
            &List::Chapter2BaseLevelsCompleted,
            &List::Chapter2HardLevelsCompleted,
            &List::Chapter3BaseLevelsCompleted,
            &List::Chapter3HardLevelsCompleted,
            &List::Undo50Moves};
}

// Chapter 2 gives the selector of its normal levels; 0 or 4 gives null, which a caller must check
// or pass to something that does.
List::Selector OvelinAchievementsList::ChapterBaseLevelsCompeted(int chapterNumber) {
    switch (chapterNumber) {
        case 1: return &List::Chapter1BaseLevelsCompleted;
        case 2: return &List::Chapter2BaseLevelsCompleted;
        case 3: return &List::Chapter3BaseLevelsCompleted;
        default: return nullptr;
    }
}

List::Selector OvelinAchievementsList::ChapterHardLevelsCompeted(int chapterNumber) {
    switch (chapterNumber) {
        case 1: return &List::Chapter1HardLevelsCompleted;
        case 2: return &List::Chapter2HardLevelsCompleted;
        case 3: return &List::Chapter3HardLevelsCompleted;
        default: return nullptr;
    }
}

std::vector<std::string> OvelinAchievementsList::Ids() const {
    std::vector<std::string> ids;
    for (const Selector selector : GetAll()) ids.push_back((this->*selector).Id());
    return ids;
}

} // namespace ovelin::campaign
