/*
 * Opens the record that matches an achievement's runtime class, in a controller that belongs to
 * the current world.
 */
#include "rules/achievements/achievement_controller.h"

#include <algorithm>

#include "engine/core/error.h"
#include "engine/scene/world.h"

namespace ovelin::rules {

IAchievementController& AchievementController::Empty() {
    return World::Current().GetOrAdd<AchievementController>();
}

void AchievementController::TryAdd(const IAchievement& achievement) {
    if (!achievement.AreConditionsMet()) return;
    const std::type_info& kind = typeid(achievement);
    const auto record =
        std::ranges::find(_allAchievements, std::type_index(kind), &AchievementInfo::Type);
    if (record == _allAchievements.end())
        throw InvalidOperationError("There is no record of the achievement " + TypeName(kind));
    if (record->IsOpened) return;

    // Marked before the event is raised, so a handler that adds the same kind again returns above
    // instead of raising it twice.
    record->Open();
    _achievementOpened.Raise(achievement);
}

} // namespace ovelin::rules
