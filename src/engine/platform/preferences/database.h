#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>

#include "engine/platform/preferences/preference_value.h"

struct sqlite3;
struct sqlite3_stmt;

namespace ovelin::engine {

class DatabaseError : public std::runtime_error {
public:
    enum class Cause {
        /// The file is no database, is broken, or has other tables than the statement expects.
        Content,
        /// Another process holds it.
        Busy,
        /// Permissions, a full disk and the like.
        Access,
    };

    DatabaseError(Cause cause, const std::string& message)
        : runtime_error(message), _cause(cause) {}
    Cause GetCause() const { return _cause; }

private:
    Cause _cause;
};

/// A prepared SQL statement. Every operation throws `DatabaseError`.
class Statement {
public:
    Statement(sqlite3& connection, const char* sql);

    /// Parameters count from 1.
    Statement& Bind(int parameter, const PreferenceValue& value);
    /// Runs up to the next row; false when there is none.
    bool Step();
    /// Columns count from 0. Nothing for NULL.
    std::optional<PreferenceValue> Column(int column) const;
    std::string ColumnText(int column) const;

private:
    std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> _statement;
};

/// A connection to an SQLite file. Closing it rolls an open transaction back.
/// Every operation throws `DatabaseError`.
class Database {
public:
    enum class Access {
        /// Makes the file when there is none.
        ReadWrite,
        /// Takes no locks and makes no files beside it, and so works in a read-only folder.
        Snapshot,
    };

    Database(const std::filesystem::path& file, Access access);

    Statement Prepare(const char* sql) { return {*_connection, sql}; }
    void Execute(const char* sql) { Prepare(sql).Step(); }

private:
    std::unique_ptr<sqlite3, int (*)(sqlite3*)> _connection;
};

} // namespace ovelin::engine
