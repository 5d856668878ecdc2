#include "engine/storage/prefs_database.h"

#include <algorithm>
#include <climits>

#include <sqlite3.h>

namespace Kestrune::Prefs {
namespace {

/// How long to wait for an outside tool that has the file locked.
constexpr int kBusyMilliseconds = 250;

[[noreturn]] void Fail(sqlite3* connection) {
    const int code = sqlite3_errcode(connection);
    // The statements are fixed, so a plain SQL error means that the table is not ours.
    throw DatabaseError(sqlite3_errmsg(connection),
                        code == SQLITE_CORRUPT || code == SQLITE_NOTADB || code == SQLITE_ERROR);
}

class Statement {
public:
    Statement(sqlite3* connection, const char* sql) : _connection(connection) {
        if (sqlite3_prepare_v2(connection, sql, -1, &_statement, nullptr) != SQLITE_OK) Fail(connection);
    }
    Statement(const Statement&) = delete;
    ~Statement() { sqlite3_finalize(_statement); }

    /// True when it stopped at a row.
    bool Step() {
        const int result = sqlite3_step(_statement);
        if (result != SQLITE_ROW && result != SQLITE_DONE) Fail(_connection);
        return result == SQLITE_ROW;
    }

    void Run(std::initializer_list<Value> arguments = {}) {
        int index = 0;
        for (const Value& argument : arguments) {
            const auto* text = std::get_if<std::string>(&argument);
            const int result =
                text ? sqlite3_bind_text(_statement, ++index, text->data(), int(text->size()), SQLITE_TRANSIENT)
                     : sqlite3_bind_int(_statement, ++index, std::get<int>(argument));
            if (result != SQLITE_OK) Fail(_connection);
        }
        while (Step()) continue;
        sqlite3_reset(_statement);
    }

    std::string Text(int column) {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(_statement, column));
        return text ? std::string(text, std::size_t(sqlite3_column_bytes(_statement, column))) : std::string();
    }

    Value Column(int column) {
        const int type = sqlite3_column_type(_statement, column);
        if (type != SQLITE_INTEGER && type != SQLITE_FLOAT) return Text(column);
        return int(std::clamp<sqlite3_int64>(sqlite3_column_int64(_statement, column), INT_MIN, INT_MAX));
    }

private:
    sqlite3* _connection;
    sqlite3_stmt* _statement = nullptr;
};

}  // namespace

Database::Database(const std::string& path) : _connection(nullptr, sqlite3_close) {
    sqlite3* connection = nullptr;
    const int result = sqlite3_open(path.c_str(), &connection);
    _connection.reset(connection);
    if (result != SQLITE_OK) Fail(connection);
    if (sqlite3_db_readonly(connection, "main")) throw DatabaseError("the file is read-only", false);
    sqlite3_busy_timeout(connection, kBusyMilliseconds);

    // Until the file has proved sound, closing it must not fold its journal into it.
    sqlite3_db_config(connection, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    if (Statement check(connection, "PRAGMA integrity_check(1)"); !check.Step() || check.Text(0) != "ok") {
        throw DatabaseError("the file fails its integrity check", true);
    }
    // A commit then waits for no disk: one that is killed keeps every transaction, and only a machine that loses power
    // may lose its last ones, never the file's soundness.
    for (const char* sql : {"PRAGMA journal_mode=WAL", "PRAGMA synchronous=NORMAL",
                            "CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY, value)"}) {
        Statement(connection, sql).Run();
    }
    sqlite3_db_config(connection, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
}

Values Database::ReadAll() {
    Values values;
    Statement rows(_connection.get(), "SELECT key, value FROM prefs WHERE key NOT NULL AND value NOT NULL");
    while (rows.Step()) values[rows.Text(0)] = rows.Column(1);
    return values;
}

void Database::Write(const Keys& changed, const Values& values) {
    sqlite3* connection = _connection.get();
    try {
        Statement(connection, "BEGIN IMMEDIATE").Run();
        Statement put(connection, "INSERT OR REPLACE INTO prefs(key, value) VALUES(?, ?)");
        Statement erase(connection, "DELETE FROM prefs WHERE key = ?");
        for (const std::string& key : changed) {
            if (const auto found = values.find(key); found != values.end()) {
                put.Run({key, found->second});
            } else {
                erase.Run({key});
            }
        }
        Statement(connection, "COMMIT").Run();
    } catch (const DatabaseError&) {
        sqlite3_exec(connection, "ROLLBACK", nullptr, nullptr, nullptr);
        throw;
    }
}

}  // namespace Kestrune::Prefs
