#pragma once

#include <span>
#include <vector>

#include "engine/core/event.h"
#include "engine/scene/system.h"
#include "rules/achievements/achievement.h"

namespace ovelin::rules {

/// Records which kinds of achievement have been earned.
class IAchievementController {
public:
    virtual ~IAchievementController() = default;

    /// One record for each kind.
    virtual std::span<const AchievementInfo> AllAchievements() const = 0;
    /// Raised once for each kind.
    virtual Event<const IAchievement&>& AchievementOpened() = 0;
    /// Opens it if its conditions are met. Throws `InvalidOperationError` for an unknown kind.
    virtual void TryAdd(const IAchievement& achievement) = 0;
};

class AchievementController final : public IAchievementController, public ISystem {
public:
    /// The one that the current world shares.
    static IAchievementController& Empty();

    std::span<const AchievementInfo> AllAchievements() const override { return _allAchievements; }
    Event<const IAchievement&>& AchievementOpened() override { return _achievementOpened; }
    void TryAdd(const IAchievement& achievement) override;

private:
    std::vector<AchievementInfo> _allAchievements{{typeid(PerfectWin), false}};
    Event<const IAchievement&> _achievementOpened;
};

} // namespace ovelin::rules
