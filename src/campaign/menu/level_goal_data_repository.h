#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>

#include "campaign/progress/level_data.h"
#include "foundation/async/wait_token_source.h"
#include "rules/level/level_enums.h"

namespace ovelin::campaign {

/// What the menu knows of a level without loading its scene.
struct LevelGoalData {
    rules::GameGoal GameGoal = rules::GameGoal::ElliminateAllEnemies;
    rules::GameMode GameMode = rules::GameMode::Battle;
    int ActionsLimit = 0;
    bool IsActionsLimited = false;

    void Fields(FieldList& fields);
};

/// The name of a level's goal record (a `.json` file) and of its preview (a sprite): its scene's
/// path without the slashes.
std::string LevelKeyOf(const LevelData& level);

/// Nothing when the record is missing, or damaged, which is logged.
std::optional<LevelGoalData> ReadLevelGoalData(const std::string& levelKey);

/// Reads each level's goal record once a run.
class LevelGoalDataRepository final : public Shared {
public:
    using Record = std::optional<LevelGoalData>;
    using Request = foundation::WaitTokenSource<Record>;

    /// Whether the key has been looked for, even in vain.
    bool TryGetExisting(const std::string& levelKey, Record& record) const;
    /// The request may have ended by the time it is returned.
    std::shared_ptr<Request> Get(const std::string& levelKey);

private:
    std::map<std::string, Record> _cache;
};

} // namespace ovelin::campaign
