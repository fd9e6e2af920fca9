#pragma once

#include <string>
#include <vector>

#include "engine/assets/json_codecs.h"

namespace ovelin::campaign {

struct LevelStatisticsModel {
    /// The level's number in its chapter.
    int LevelNumber = 0;
    int ChapterNumber = 0;
    int Plays = 0;
    int Hints = 0;
    int Moves = 0;
    int Undos = 0;
    int Restarts = 0;

    void Fields(FieldList& fields) {
        fields.Add("LevelNumber", LevelNumber).Add("ChapterNumber", ChapterNumber);
        fields.Add("Plays", Plays).Add("Hints", Hints).Add("Moves", Moves);
        fields.Add("Undos", Undos).Add("Restarts", Restarts);
    }
};

struct FeedbackData {
    std::vector<std::string> Feedbacks;

    void Fields(FieldList& fields) { fields.Add("Feedbacks", Feedbacks); }
};

struct DeviceStatisticsModel {
    std::string DeviceId;
    std::string DeviceName;
    /// The JSON text of a `FeedbackData`; empty before the first feedback.
    std::string ArbitraryData;
    /// In the order in which the levels were first counted.
    std::vector<LevelStatisticsModel> LevelStatistics;

    void Fields(FieldList& fields) {
        fields.Add("DeviceId", DeviceId).Add("DeviceName", DeviceName);
        fields.Add("ArbitraryData", ArbitraryData).Add("LevelStatistics", LevelStatistics);
    }
};

} // namespace ovelin::campaign
