#pragma once

#include <functional>
#include <memory>

#include "campaign/statistics/statistics_models.h"
#include "engine/core/event.h"
#include "engine/net/http_post.h"

namespace ovelin::campaign {

struct StatisticsConfiguration {
    /// `address` includes the scheme.
    StatisticsConfiguration(const std::string& address, int port, const std::string& path);

    std::string Url;
};

/// What the player did in each level, and the feedback they gave. Every change is stored at once.
class GameStatistics {
public:
    static constexpr const char* PrefsKey = "DeviceStatisticsModel";

    explicit GameStatistics(std::shared_ptr<StatisticsConfiguration> statisticsConfiguration);
    virtual ~GameStatistics() = default;

    /// The stored record, which is begun when there is none or it is damaged.
    static DeviceStatisticsModel GetStatistics();

    void TryUpdateLevelStatistics(int chapterNumber, int levelNumber,
                                  const std::function<void(LevelStatisticsModel&)>& update);
    void GiveFeedback(const std::string& text);

    /// Starts to upload the record.
    HttpPost Report() const;

    Event<> Changed;

protected:
    virtual void OnChanged() { Changed.Raise(); }

private:
    std::shared_ptr<StatisticsConfiguration> _statisticsConfiguration;
};

} // namespace ovelin::campaign
