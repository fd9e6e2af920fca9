/*
 * Keeps preferences in one SQLite table and guards a file whose values were never seen. `Load`
 * settles `_isUnread`; while that is set, `Find` answers nothing and `Save` throws, so unseen
 * values are not overwritten. These methods share one connection, which `Connect` opens on demand
 * and which stays open until a failure in `Load`, `Read` or `Save` drops it.
 * `DatabaseError::Cause` decides what follows a failed load: a busy file is left alone, one
 * without access is read as a snapshot, and any other is renamed.
 */
#include "engine/platform/preferences/preference_file.h"

#include "engine/core/log.h"

namespace ovelin::engine {
namespace {

namespace fs = std::filesystem;

/// The files of one database. Its own comes last, so that a new one never meets an old journal.
constexpr const char* FileSuffixes[] = {"-wal", "-shm", "-journal", ""};

bool Exists(const fs::path& path) {
    std::error_code ignored;
    return fs::exists(path, ignored);
}

// On failure `file_size` returns the largest integer, which is above 0, so the error has to be
// tested as well, and after the call.
bool HasContent(const fs::path& file) {
    std::error_code error;
    return fs::file_size(file, error) > 0 && !error;
}

PreferenceValues ReadAll(Database& database) {
    // Damage that reading the rows does not touch would otherwise fail every later write.
    Statement check = database.Prepare("PRAGMA quick_check(1)");
    // A sound database answers with the single row "ok"; the argument 1 ends the check at the
    // first problem.
    if (check.Step() && check.ColumnText(0) != "ok") {
        throw DatabaseError(DatabaseError::Cause::Content, "the database is malformed");
    }

    PreferenceValues values;
    for (Statement rows = database.Prepare("SELECT key, value FROM preferences"); rows.Step();) {
        // A row whose value is NULL is skipped, so its key reads as missing.
        if (auto value = rows.Column(1)) values[rows.ColumnText(0)] = std::move(*value);
    }
    return values;
}

// Counts up from 1 until a name is free, so earlier copies survive: with
// "preferences.db.unreadable-1" taken, the answer ends in "-2".
fs::path FreeNameBeside(const fs::path& path) {
    for (int number = 1;; ++number) {
        fs::path candidate = fmt::format("{}.unreadable-{}", path.string(), number);
        if (!Exists(candidate)) return candidate;
    }
}

} // namespace

PreferenceValues PreferenceFile::Load() {
    if (!Exists(_path)) return {};
    try {
        return Read();
    } catch (const DatabaseError& error) {
        // The connection may be open already when reading the rows fails. It is closed before
        // `SetAside` renames the files under it.
        _database.reset();
        // Stays set for a busy file, which blocks saving for the rest of the run. `SetAside`
        // clears it once the old files are out of the way.
        _isUnread = true;
        if (error.GetCause() == DatabaseError::Cause::Busy) {
            LogError("{} is held by another program: {}", _path.string(), error.what());
        } else {
            SetAside(error.what());
        }
        return {};
    }
}

PreferenceValues PreferenceFile::Read() {
    try {
        return ReadAll(Connect());
    } catch (const DatabaseError& error) {
        // Content and Busy go up to `Load`; only a lack of access is worth a second try.
        if (error.GetCause() != DatabaseError::Cause::Access) throw;
    }
    // What cannot be written may still be read.
    _database.reset();
    // A snapshot misses what a killed run left in the log.
    _isUnread = HasContent(_path.string() + "-wal");
    // The snapshot is local and never becomes `_database`, so a later `Save` tries a writable
    // connection again.
    Database snapshot(_path, Database::Access::Snapshot);
    return ReadAll(snapshot);
}

void PreferenceFile::SetAside(const std::string& reason) {
    const fs::path aside = FreeNameBeside(_path);
    try {
        for (const char* suffix : FileSuffixes) {
            const fs::path file = _path.string() + suffix;
            if (Exists(file)) fs::rename(file, aside.string() + suffix);
        }
    } catch (const fs::filesystem_error& error) {
        LogError("{} cannot be read ({}), nor set aside ({})", _path.string(), reason,
                 error.code().message());
        // `_isUnread` is still true here, so nothing is written over the file.
        return;
    }
    _isUnread = false;
    LogWarning("{} cannot be read ({}). It is kept as {}, and a new one is begun.", _path.string(),
               reason, aside.filename().string());
}

std::optional<PreferenceValue> PreferenceFile::Find(const std::string& key) {
    // Without the second test, `Connect` would make an empty database just to look up a key.
    if (_isUnread || !Exists(_path)) return std::nullopt;
    try {
        Statement row = Connect().Prepare("SELECT value FROM preferences WHERE key = ?");
        return row.Bind(1, key).Step() ? row.Column(0) : std::nullopt;
    } catch (const DatabaseError&) {
        // The next save meets the same trouble, and reports it.
        return std::nullopt;
    }
}

void PreferenceFile::Save(PreferenceChanges& changes, const PreferenceMerges& merges) {
    if (_isUnread) throw std::runtime_error("it could not be read when the game started");
    try {
        Database& database = Connect();
        // Takes the write lock at once rather than at the first write, so no other copy can change
        // a value between the merge's read and the commit.
        database.Execute("BEGIN IMMEDIATE");
        for (auto& [key, value] : changes) {
            const auto merge = merges.find(key);
            if (value && merge != merges.end()) {
                Statement saved = database.Prepare("SELECT value FROM preferences WHERE key = ?");
                // The merge runs only when another value is saved. If it keeps the larger number,
                // a saved 7 and an own 5 become 7.
                if (const auto other = saved.Bind(1, key).Step() ? saved.Column(0) : std::nullopt;
                    other && *other != *value) {
                    // Goes into the caller's map too, from which `Preferences::Flush` takes the
                    // value that was written.
                    value = merge->second(*other, *value);
                }
            }
            Statement statement =
                database.Prepare(value ? "REPLACE INTO preferences(key, value) VALUES(?, ?)"
                                       : "DELETE FROM preferences WHERE key = ?");
            statement.Bind(1, key);
            if (value) statement.Bind(2, *value);
            statement.Step();
        }
        database.Execute("COMMIT");
    } catch (...) {
        // This rolls the transaction back, and the next attempt begins afresh.
        _database.reset();
        throw;
    }
}

Database& PreferenceFile::Connect() {
    if (_database) return *_database;

    // A bare file name has an empty parent path, so the path is made absolute first.
    fs::create_directories(fs::absolute(_path).parent_path());
    Database database(_path, Database::Access::ReadWrite);
    database.Execute("PRAGMA journal_mode = WAL");
    database.Execute("PRAGMA synchronous = FULL");
    // The value has no declared type, so that each keeps its own.
    database.Execute(
        "CREATE TABLE IF NOT EXISTS preferences(key TEXT PRIMARY KEY NOT NULL, value)");
    // Stored only after every set-up step has passed; a failure above closes the local connection
    // and leaves `_database` empty.
    return _database.emplace(std::move(database));
}

} // namespace ovelin::engine
