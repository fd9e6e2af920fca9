/*
 * Keeps progress as one float preference per achievement, which reporting raises and loading reads
 * back. Both answer before they return, so a callback runs inside the call.
 */
#include "engine/platform/desktop/local_games_service.h"

#include <algorithm>
#include <utility>

#include "engine/platform/preferences/preferences.h"

namespace ovelin::engine {
namespace {

constexpr float Complete = 100;

std::string KeyOf(const std::string& id) {
    return "LocalGamesService_Percent_" + id;
}

} // namespace

LocalGamesService::LocalGamesService(Preferences& preferences, std::vector<std::string> knownIds)
    : _preferences(preferences), _knownIds(std::move(knownIds)) {}

void LocalGamesService::LoadAchievements(AchievementsAnswer answer) {
    std::vector<ReportedAchievement> achievements;
    for (const std::string& id : _knownIds) {
        const float percent = StoredPercent(id);
        // An achievement without progress is left out, so the answer may be shorter than
        // `_knownIds`.
        if (percent > 0) achievements.push_back({id, percent, percent >= Complete});
    }
    answer(achievements);
}

void LocalGamesService::ReportProgress(const std::string& id, double percent, Answer answer) {
    const bool isKnown = std::ranges::find(_knownIds, id) != _knownIds.end();
    // With 40 stored, a report of 30 changes nothing yet still answers true, and one of 120 is
    // stored as 100.
    if (isKnown && percent > StoredPercent(id)) {
        _preferences.SetFloat(KeyOf(id), std::min(static_cast<float>(percent), Complete));
    }
    answer(isKnown);
}

float LocalGamesService::StoredPercent(const std::string& id) const {
    return _preferences.GetFloat(KeyOf(id));
}

} // namespace ovelin::engine
