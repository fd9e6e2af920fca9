#pragma once

#include <string>
#include <utility>

namespace ovelin::campaign {

/// A change to the player's data that is made once on each installation.
class MigrationBase {
public:
    static constexpr const char* MigrationApplied = "Applied";

    virtual ~MigrationBase() = default;

    /// Migrates if it can and has not yet. A failure is logged, and leaves it to be tried again.
    void TryApply();
    bool IsApplied() const;
    std::string GetKeyName() const;

protected:
    explicit MigrationBase(std::string migrationName) : _migrationName(std::move(migrationName)) {}

    virtual bool CanApply() const = 0;
    virtual void Migrate() = 0;

private:
    std::string _migrationName;
};

} // namespace ovelin::campaign
