/*
 * Runs a migration at most once to success, and keeps the proof of it in the preferences under a
 * key made from the migration's name.
 */
#include "campaign/social/migration_base.h"

#include "campaign/stored_text.h"
#include "engine/core/error.h"
#include "engine/core/log.h"
#include "engine/platform/preferences/preferences.h"

namespace ovelin::campaign {

void MigrationBase::TryApply() {
    if (!CanApply() || IsApplied()) return;
    try {
        LogInfo("Executing {}", _migrationName);
        Migrate();
        // Marked only after `Migrate` returns. If it throws, the mark is not written and the next
        // `TryApply` runs it again, so `Migrate` must bear being repeated after partial work.
        Store().SetString(GetKeyName(), MigrationApplied);
        LogInfo("Successfully  applied {}!", _migrationName);
    } catch (...) {
        LogInfo("Applying {} failed", _migrationName);
        Log(LogLevel::Error, Describe(std::current_exception()));
    }
}

bool MigrationBase::IsApplied() const {
    return Store().GetString(GetKeyName()) == MigrationApplied;
}

std::string MigrationBase::GetKeyName() const {
    // Players' stores say under this name which migrations are behind them: never change it.
    return "RareRadoZirozidavArirur_Migration_" + _migrationName;
}

} // namespace ovelin::campaign
