/*
 * Wraps SQLite connections and prepared statements so that handles are released automatically and
 * failures become `DatabaseError`. A `Database` opens the file, and a `Statement` is then prepared
 * on a connection, bound, stepped and read column by column. Result codes from opening, preparing,
 * binding and stepping pass through `Check`, which sorts them into causes.
 */
#include "engine/platform/preferences/database.h"

#include <cstring>

#include <fmt/core.h>
#include <sqlite3.h>

namespace ovelin::engine {
namespace {

/// How long to wait for another running copy of the game to finish its write.
constexpr int BusyTimeoutMilliseconds = 2000;

DatabaseError::Cause CauseOf(int code) {
    switch (code) {
        case SQLITE_CORRUPT:
        case SQLITE_NOTADB:
        case SQLITE_ERROR: return DatabaseError::Cause::Content;
        case SQLITE_BUSY:
        case SQLITE_LOCKED:
        case SQLITE_PROTOCOL: return DatabaseError::Cause::Busy;
        // Whatever is not listed lands here, such as `SQLITE_CANTOPEN` or `SQLITE_FULL`.
        default: return DatabaseError::Cause::Access;
    }
}

int Check(int code, sqlite3* connection) {
    if (code == SQLITE_OK || code == SQLITE_ROW || code == SQLITE_DONE) return code;
    std::string message = sqlite3_errmsg(connection);
    // SQLite's words for a file that it cannot open say nothing of why.
    if (const int error = sqlite3_system_errno(connection); error != 0)
        message += fmt::format(" ({})", std::strerror(error));
    throw DatabaseError(CauseOf(code), message);
}

std::string ToUri(const std::filesystem::path& file) {
    std::string uri = "file://";
    for (const char c : std::filesystem::absolute(file).string()) {
        // In a URI these characters begin an escape, the parameters and the fragment, so a path
        // with "a#b" is written "a%23b".
        if (c == '%' || c == '?' || c == '#') uri += fmt::format("%{:02X}", static_cast<int>(c));
        else uri += c;
    }
    return uri;
}

int BindValue(sqlite3_stmt* statement, int parameter, const std::string& text) {
    // `SQLITE_TRANSIENT` makes SQLite copy the text at once, so the caller's string need not live
    // until the step.
    return sqlite3_bind_text64(statement, parameter, text.data(), text.size(), SQLITE_TRANSIENT,
                               SQLITE_UTF8);
}

int BindValue(sqlite3_stmt* statement, int parameter, float number) {
    return sqlite3_bind_double(statement, parameter, number);
}

int BindValue(sqlite3_stmt* statement, int parameter, int number) {
    return sqlite3_bind_int(statement, parameter, number);
}

} // namespace

Statement::Statement(sqlite3& connection, const char* sql) : _statement(nullptr, sqlite3_finalize) {
    sqlite3_stmt* statement = nullptr;
    // Only the first statement in `sql` is compiled, since no pointer to the rest is asked for.
    Check(sqlite3_prepare_v2(&connection, sql, -1, &statement, nullptr), &connection);
    _statement.reset(statement);
}

Statement& Statement::Bind(int parameter, const PreferenceValue& value) {
    const auto bind = [&](const auto& held) {
        return BindValue(_statement.get(), parameter, held);
    };
    Check(std::visit(bind, value), sqlite3_db_handle(_statement.get()));
    // Returning the statement lets bindings be chained. SQLite counts parameters from 1 but
    // columns from 0.
    return *this;
}

bool Statement::Step() {
    // True while there is a row to read, false once the statement is done; any other result
    // throws.
    return Check(sqlite3_step(_statement.get()), sqlite3_db_handle(_statement.get())) == SQLITE_ROW;
}

std::optional<PreferenceValue> Statement::Column(int column) const {
    switch (sqlite3_column_type(_statement.get(), column)) {
        case SQLITE_NULL: return std::nullopt;
        case SQLITE_INTEGER: return sqlite3_column_int(_statement.get(), column);
        case SQLITE_FLOAT:
            return static_cast<float>(sqlite3_column_double(_statement.get(), column));
        default: return ColumnText(column);
    }
}

std::string Statement::ColumnText(int column) const {
    // The text must be fetched before its length: this call may convert the value, and the byte
    // count then refers to the converted text.
    const unsigned char* text = sqlite3_column_text(_statement.get(), column);
    return {text, text + sqlite3_column_bytes(_statement.get(), column)};
}

Database::Database(const std::filesystem::path& file, Access access)
    : _connection(nullptr, sqlite3_close_v2) {
    // `immutable` promises SQLite that the file does not change, so it is read without locks. A
    // snapshot is not created when the file is missing.
    const std::string uri = ToUri(file) + (access == Access::Snapshot ? "?immutable=1" : "");
    const int mode = access == Access::Snapshot ? SQLITE_OPEN_READONLY
                                                : SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE;
    sqlite3* connection = nullptr;
    const int code = sqlite3_open_v2(uri.c_str(), &connection, mode | SQLITE_OPEN_URI, nullptr);
    // SQLite usually hands out a connection even when opening fails. It is owned before `Check`
    // can throw, so it is closed either way, and `Check` still reads the message from it.
    _connection.reset(connection);
    Check(code, connection);
    sqlite3_busy_timeout(connection, BusyTimeoutMilliseconds);
}

} // namespace ovelin::engine
