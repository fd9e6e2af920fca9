#pragma once

#include <filesystem>
#include <optional>

#include "engine/platform/preferences/database.h"
#include "engine/platform/preferences/preference_value.h"

namespace ovelin::engine {

/// The preference store on disk: the table `preferences(key, value)` of an SQLite database.
/// Only changed keys are written, so two running copies of the game keep each other's.
class PreferenceFile {
public:
    explicit PreferenceFile(std::filesystem::path path) : _path(std::move(path)) {}

    const std::filesystem::path& Path() const { return _path; }

    /// All that can be read. Trouble is logged, and a file that cannot be read is set aside.
    PreferenceValues Load();
    /// What the file holds under a key just now; nothing also when it cannot be read.
    std::optional<PreferenceValue> Find(const std::string& key);
    /// One transaction, on the disk when this returns. Throws when it fails. A change of a key with
    /// a merge becomes, within the transaction, the merge of what is saved there and the change.
    void Save(PreferenceChanges& changes, const PreferenceMerges& merges);

private:
    Database& Connect();
    PreferenceValues Read();
    void SetAside(const std::string& reason);

    std::filesystem::path _path;
    std::optional<Database> _database;
    /// The file holds values that this run has not seen, and which its defaults must not replace.
    bool _isUnread = false;
};

} // namespace ovelin::engine
