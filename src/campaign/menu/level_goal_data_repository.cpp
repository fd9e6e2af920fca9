/*
 * Finds a level's goal record by a key made from its scene path, and remembers the outcome. Get
 * looks in the cache first, reads the file on a miss, and hands the result over in a request that
 * is already released.
 */
#include "campaign/menu/level_goal_data_repository.h"

#include "engine/scene/world.h"

namespace ovelin::campaign {

void LevelGoalData::Fields(FieldList& fields) {
    fields.Add("GameGoal", GameGoal).Add("GameMode", GameMode);
    fields.Add("ActionsLimit", ActionsLimit).Add("IsActionsLimited", IsActionsLimited);
}

std::string LevelKeyOf(const LevelData& level) {
    std::string key = level.LevelPath();
    // "a/b/c" becomes "abc". Paths that differ only in where their slashes stand, such as "a/bc"
    // and "ab/c", would share one key.
    std::erase(key, '/');
    return key;
}

std::optional<LevelGoalData> ReadLevelGoalData(const std::string& levelKey) {
    constexpr std::string_view Extension = ".json";
    const Assets& assets = World::Current().GetAssets();
    try {
        if (!assets.FindFile(levelKey, Extension)) return std::nullopt;
        return FromJson<LevelGoalData>(assets.ReadJson(levelKey, Extension));
    } catch (const DataError& error) {
        LogError("{}", error.what());
        return std::nullopt;
    }
}

bool LevelGoalDataRepository::TryGetExisting(const std::string& levelKey, Record& record) const {
    const auto cached = _cache.find(levelKey);
    if (cached == _cache.end()) return false;
    // The record may be empty here: that is an earlier search without a result, kept so that the
    // file is not looked for again.
    record = cached->second;
    return true;
}

std::shared_ptr<LevelGoalDataRepository::Request> LevelGoalDataRepository::Get(
    const std::string& levelKey) {
    Record record;
    if (TryGetExisting(levelKey, record)) LogInfo("got existing");
    // The files are a few bytes each, so reading one is quicker than waiting a frame for it.
    else record = _cache[levelKey] = ReadLevelGoalData(levelKey);

    auto request = std::make_shared<Request>();
    request->Release(record);
    return request;
}

} // namespace ovelin::campaign
