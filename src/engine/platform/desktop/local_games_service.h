#pragma once

#include "engine/core/event.h"
#include "engine/platform/desktop/games_service.h"

namespace ovelin::engine {

class Preferences;

/// A games service without a server: it always signs in, and keeps the best percentage of each
/// achievement in the preference store.
class LocalGamesService final : public IGamesService {
public:
    /// A report of any other than `knownIds` fails.
    LocalGamesService(Preferences& preferences, std::vector<std::string> knownIds);

    void Authenticate(Answer answer) override { answer(true); }
    void LoadAchievements(AchievementsAnswer answer) override;
    void ReportProgress(const std::string& id, double percent, Answer answer) override;
    void ShowAchievements() override { ScreenRequested.Raise(); }

    /// The game draws the achievements screen, since only it has the names and the looks.
    Event<> ScreenRequested;

private:
    float StoredPercent(const std::string& id) const;

    Preferences& _preferences;
    std::vector<std::string> _knownIds;
};

} // namespace ovelin::engine
