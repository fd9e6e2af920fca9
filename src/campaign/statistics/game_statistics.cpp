/*
 * Keeps the device's statistics as JSON in the preference store, without a copy in memory. Each
 * change reads the record afresh through GetStatistics, alters that local copy, saves it whole and
 * then calls OnChanged. An upload reads the same record again.
 */
#include "campaign/statistics/game_statistics.h"

#include <algorithm>
#include <utility>

#include "campaign/stored_text.h"
#include "engine/core/guid.h"
#include "engine/platform/device.h"
#include "engine/platform/preferences/preferences.h"
#include "engine/scene/world.h"

namespace ovelin::campaign {
namespace {

void Save(const DeviceStatisticsModel& statistics) {
    Store().SetString(GameStatistics::PrefsKey, ToStoredJson(statistics));
    Store().Flush();
}

DeviceStatisticsModel NewStatistics() {
    const Device& device = World::Current().Get<Device>();
    DeviceStatisticsModel statistics;
    // A generated identifier lasts because GetStatistics saves the new record at once; otherwise
    // each call would yield another.
    statistics.DeviceId =
        device.UniqueIdentifier == Device::NotAvailable ? NewGuid() : device.UniqueIdentifier;
    statistics.DeviceName = fmt::format("{} @ {}", device.Name, device.Model);
    return statistics;
}

FeedbackData FeedbackOf(const DeviceStatisticsModel& statistics) {
    // The list has always begun with an empty text.
    if (statistics.ArbitraryData.empty()) return {.Feedbacks = {std::string()}};
    return FromStoredJson<FeedbackData>(statistics.ArbitraryData, "the stored feedback");
}

} // namespace

StatisticsConfiguration::StatisticsConfiguration(const std::string& address, int port,
                                                 const std::string& path)
    : Url(fmt::format("{}:{}/{}", address, port, path)) {}

GameStatistics::GameStatistics(std::shared_ptr<StatisticsConfiguration> statisticsConfiguration)
    : _statisticsConfiguration(std::move(statisticsConfiguration)) {}

DeviceStatisticsModel GameStatistics::GetStatistics() {
    // What another running copy has counted since, so that a change adds to it.
    Store().Refresh(PrefsKey);
    DeviceStatisticsModel statistics;
    // The function must let its errors through: ReadStoredText catches them, sets the text aside
    // and returns false.
    const bool isStored = ReadStoredText(PrefsKey, [&statistics](const std::string& text) {
        statistics = FromStoredJson<DeviceStatisticsModel>(text, "the stored statistics");
        // Read here as well, so that damage inside it is found with any other.
        FeedbackOf(statistics);
    });
    if (!isStored) {
        // Replaces the record whole, since it may have been filled already when the feedback
        // inside it proved damaged.
        statistics = NewStatistics();
        Save(statistics);
    }
    return statistics;
}

void GameStatistics::TryUpdateLevelStatistics(
    int chapterNumber, int levelNumber, const std::function<void(LevelStatisticsModel&)>& update) {
    DeviceStatisticsModel statistics = GetStatistics();
    auto& levels = statistics.LevelStatistics;
    // Both numbers must match, because level 3 exists once per chapter.
    auto level = std::ranges::find_if(levels, [&](const LevelStatisticsModel& counted) {
        return counted.ChapterNumber == chapterNumber && counted.LevelNumber == levelNumber;
    });
    if (level == levels.end()) {
        // The insertion may move the vector's storage, so only the iterator it returns can be used
        // from here on.
        level = levels.insert(level, {.LevelNumber = levelNumber, .ChapterNumber = chapterNumber});
    }
    // Works on the local copy, so nothing is saved if it throws. It must not change the statistics
    // through this class, as the save below would overwrite that.
    update(*level);
    Save(statistics);
    OnChanged();
}

void GameStatistics::GiveFeedback(const std::string& text) {
    DeviceStatisticsModel statistics = GetStatistics();
    FeedbackData feedback = FeedbackOf(statistics);
    feedback.Feedbacks.push_back(text);
    // JSON text within the JSON record, so the list is encoded on its own before the record is.
    statistics.ArbitraryData = ToStoredJson(feedback);
    Save(statistics);
    OnChanged();
}

HttpPost GameStatistics::Report() const {
    return {_statisticsConfiguration->Url,
            ToStoredJson(GetStatistics()),
            {{"Content-Type", "application/json"}}};
}

} // namespace ovelin::campaign
