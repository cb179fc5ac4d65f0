/*
 * Wraps one SQLite connection for small record files. `Open` connects, runs the schema and stores
 * the connection only once all of that has succeeded. `Query` prepares, steps and finalizes a
 * statement within the one call, and `Execute` is a `Query` that ignores its rows. Statements that
 * fail on an open file are logged with their SQL and reported as false.
 */
#include "platform/sdk/SqliteFile.h"

#include <sqlite3.h>

#include <filesystem>
#include <system_error>

#include "platform/engine/Log.h"
#include "platform/store/SqliteCreation.h"

namespace henstorm {
namespace {

// Another program briefly holding the file should delay a write, not fail it.
constexpr int kBusyTimeoutMs = 250;

int Bind(sqlite3_stmt* statement, int index, const SqliteFile::Value& value) {
    if (const auto* number = std::get_if<std::int64_t>(&value))
        return sqlite3_bind_int64(statement, index, *number);
    if (const auto* real = std::get_if<double>(&value)) return sqlite3_bind_double(statement, index, *real);
    const std::string& text = std::get<std::string>(value);
    // The explicit size binds text with zero bytes inside it whole. `SQLITE_TRANSIENT` makes
    // SQLite take its own copy, so the value need not outlive this call.
    return sqlite3_bind_text64(statement, index, text.c_str(), text.size(), SQLITE_TRANSIENT, SQLITE_UTF8);
}

}  // namespace

// Columns count from 0, unlike the parameters, which count from 1. A NULL column reads as 0.
std::int64_t SqliteFile::Row::Int(int column) const { return sqlite3_column_int64(statement_, column); }

double SqliteFile::Row::Real(int column) const { return sqlite3_column_double(statement_, column); }

std::string SqliteFile::Row::Text(int column) const {
    // The text is fetched before its size because fetching may convert the value, and the size
    // must be that of the converted text. A NULL column gives a null pointer, returned as an empty
    // string.
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement_, column));
    return text ? std::string(text, static_cast<std::size_t>(sqlite3_column_bytes(statement_, column)))
                : std::string();
}

SqliteFile::~SqliteFile() {
    if (db_) sqlite3_close_v2(db_);
}

bool SqliteFile::Open(const std::string& path, std::string_view schema, std::string& error) {
    namespace fs = std::filesystem;
    std::string target = ":memory:";
    if (!path.empty()) {
        std::error_code ec;
        // An absolute path can never be taken for an SQLite URI.
        const fs::path absolute = fs::absolute(path, ec);
        if (!ec && absolute.has_parent_path()) fs::create_directories(absolute.parent_path(), ec);
        // The error code is tested, not the result of `create_directories`, which is also false
        // when the folder already exists.
        if (ec) {
            error = path + ": could not create its folder: " + ec.message();
            return false;
        }
        target = absolute.string();
    }
    sqlite3* db = nullptr;
    int rc = sqlite3_open_v2(target.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    if (rc == SQLITE_OK) {
        sqlite3_busy_timeout(db, kBusyTimeoutMs);
        SqliteCreation creation(db);
        char* message = nullptr;
        // The tables first: on a new file they are then written to the file itself, which the creation syncs
        // once, and a WAL that no record is written to costs nothing at close.
        const std::string script = std::string(schema) + ";PRAGMA journal_mode=WAL";
        rc = sqlite3_exec(db, script.c_str(), nullptr, nullptr, &message);
        if (rc == SQLITE_OK) rc = creation.Finish();
        // `message` is still null when the script ran but `Finish` failed, so the text then comes
        // from the result code.
        if (rc != SQLITE_OK) error = path + ": " + (message ? message : sqlite3_errstr(rc));
        sqlite3_free(message);
    } else {
        // A failed open normally still returns a handle, which carries the detailed message and
        // has to be closed below. It is null only when memory ran out, and closing null does
        // nothing.
        error = path + ": " + (db ? sqlite3_errmsg(db) : sqlite3_errstr(rc));
    }
    if (rc != SQLITE_OK) {
        sqlite3_close_v2(db);
        return false;
    }
    db_ = db;
    path_ = path.empty() ? "(memory)" : path;
    return true;
}

bool SqliteFile::Execute(std::string_view sql, std::initializer_list<Value> parameters) {
    return Query(sql, parameters, [](const Row&) {});
}

bool SqliteFile::Query(std::string_view sql, std::initializer_list<Value> parameters,
                       const std::function<void(const Row&)>& row) {
    sqlite3_stmt* statement = Prepare(sql, parameters);
    if (!statement) return false;
    int rc;
    while ((rc = sqlite3_step(statement)) == SQLITE_ROW) row(Row(statement));
    // Logging comes before `sqlite3_finalize` because the message belongs to the connection's
    // latest call. Rows delivered before a failure have already reached `row`, so a caller must
    // discard them itself on false.
    if (rc != SQLITE_DONE) LogError(sql);
    sqlite3_finalize(statement);
    return rc == SQLITE_DONE;
}

// The caller must finalize the returned statement. Null means the file is not open, which is not
// logged, or that preparing or binding failed, which is.
sqlite3_stmt* SqliteFile::Prepare(std::string_view sql, std::initializer_list<Value> parameters) {
    if (!db_) return nullptr;
    sqlite3_stmt* statement = nullptr;
    // The length is passed because a `string_view` need not end in a zero byte.
    int rc = sqlite3_prepare_v2(db_, sql.data(), static_cast<int>(sql.size()), &statement, nullptr);
    int index = 1;
    for (auto parameter = parameters.begin(); rc == SQLITE_OK && parameter != parameters.end(); ++parameter)
        rc = Bind(statement, index++, *parameter);
    if (rc == SQLITE_OK) return statement;
    LogError(sql);
    sqlite3_finalize(statement);
    return nullptr;
}

void SqliteFile::LogError(std::string_view what) const {
    Log::Error(path_ + ": " + sqlite3_errmsg(db_) + " (" + std::string(what) + ")");
}

}  // namespace henstorm
