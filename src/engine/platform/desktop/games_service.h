#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/namespace.h"

namespace ovelin::engine {

/// What a games service holds of one achievement.
struct ReportedAchievement {
    std::string Id;
    double PercentCompleted = 0;
    bool IsCompleted = false;
};

/// The platform's keeper of achievements. Answers come on the main thread, within the call or
/// later.
class IGamesService {
public:
    using Answer = std::function<void(bool isSuccess)>;
    using AchievementsAnswer = std::function<void(const std::vector<ReportedAchievement>&)>;

    virtual ~IGamesService() = default;

    virtual void Authenticate(Answer answer) = 0;
    virtual void LoadAchievements(AchievementsAnswer answer) = 0;
    virtual void ReportProgress(const std::string& id, double percent, Answer answer) = 0;
    virtual void ShowAchievements() = 0;
};

} // namespace ovelin::engine
