#include "platform/store/SettingsDatabase.h"

#include <sqlite3.h>

#include <algorithm>
#include <cfloat>
#include <chrono>
#include <cmath>
#include <filesystem>
#include <optional>
#include <system_error>

#include "platform/engine/Log.h"
#include "platform/store/SqliteCreation.h"

namespace henstorm {
namespace {

namespace fs = std::filesystem;

// Indexed by SettingsDatabase::Statement.
constexpr const char* kStatementSql[] = {
    ("INSERT INTO settings (key, value) VALUES (?1, ?2) ON CONFLICT (key) DO UPDATE SET value = "
     "excluded.value"),
    "DELETE FROM settings WHERE key = ?1",
    "DELETE FROM settings",
    "SELECT value FROM settings WHERE key = ?1",
    // IMMEDIATE takes the write lock at once, so a busy file fails here rather than halfway through a batch.
    "BEGIN IMMEDIATE",
    "COMMIT",
    "ROLLBACK",
};

// `value` has no declared type, so SQLite keeps each value in the storage class it was written with
// (INTEGER, REAL or TEXT), and that class is the setting's type.
constexpr const char* kCreateTable =
    "CREATE TABLE settings (key TEXT PRIMARY KEY NOT NULL, value NOT NULL) WITHOUT ROWID";
// Name, declared type and primary-key position of each column, as PRAGMA table_info reports them.
constexpr std::string_view kTableShape = "key:TEXT:1;value::0;";

// Another connection holding the write lock (a tool looking at the file) delays a commit briefly before it
// fails and is retried later; the game holds the data folder alone, so this is rare.
constexpr int kBusyTimeoutMs = 100;

// Files SQLite keeps beside a database; they belong to it and move with it.
constexpr const char* kCompanionSuffixes[] = {"-wal", "-shm", "-journal"};

std::string_view ColumnText(sqlite3_stmt* statement, int column) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
    if (!text) return {};
    return {text, static_cast<size_t>(sqlite3_column_bytes(statement, column))};
}

// Runs `sql` and calls `row` for each result row; returns SQLITE_DONE or the failing result code.
template <typename RowFn>
int ForEachRow(sqlite3* db, const char* sql, RowFn&& row) {
    sqlite3_stmt* statement = nullptr;
    int rc = sqlite3_prepare_v2(db, sql, -1, &statement, nullptr);
    if (rc == SQLITE_OK) {
        while ((rc = sqlite3_step(statement)) == SQLITE_ROW) row(statement);
    }
    sqlite3_finalize(statement);
    return rc;
}

// A stored value in a storage class a setting can have, or nothing for anything else.
std::optional<SettingsValue> ReadValue(sqlite3_stmt* statement, int column) {
    switch (sqlite3_column_type(statement, column)) {
        case SQLITE_INTEGER: {
            const sqlite3_int64 value = sqlite3_column_int64(statement, column);
            if (value < INT32_MIN || value > INT32_MAX) return std::nullopt;
            return SettingsValue(static_cast<std::int32_t>(value));
        }
        case SQLITE_FLOAT: {
            const double value = sqlite3_column_double(statement, column);
            if (std::isfinite(value) && std::fabs(value) > FLT_MAX) return std::nullopt;
            return SettingsValue(static_cast<float>(value));
        }
        case SQLITE_TEXT:
            return SettingsValue(std::in_place_type<std::string>, ColumnText(statement, column));
        default:
            return std::nullopt;
    }
}

// SQLite binds a null pointer as NULL, so an empty view must still point somewhere.
int BindText(sqlite3_stmt* statement, int index, std::string_view text) {
    return sqlite3_bind_text64(statement, index, text.empty() ? "" : text.data(), text.size(), SQLITE_STATIC,
                               SQLITE_UTF8);
}

int BindValue(sqlite3_stmt* statement, int index, const SettingsValue& value) {
    if (const auto* number = std::get_if<std::int32_t>(&value))
        return sqlite3_bind_int(statement, index, *number);
    if (const auto* real = std::get_if<float>(&value)) return sqlite3_bind_double(statement, index, *real);
    return BindText(statement, index, std::get<std::string>(value));
}

std::string UnusedAsideName(const std::string& path) {
    using namespace std::chrono;
    const auto now = duration_cast<seconds>(system_clock::now().time_since_epoch()).count();
    const std::string base = path + ".corrupt-" + std::to_string(now);
    std::string name = base;
    std::error_code ec;
    for (int n = 2; fs::exists(name, ec); ++n) name = base + "-" + std::to_string(n);
    return name;
}

// Companions go first, so a failure never leaves a stale -wal beside a fresh database, which would replay it.
bool MoveAside(const std::string& path, std::string* aside, std::string* error) {
    *aside = UnusedAsideName(path);
    std::error_code ec;
    for (const char* suffix : kCompanionSuffixes) {
        const std::string companion = path + suffix;
        const bool present = fs::exists(companion, ec);
        if (present) fs::rename(companion, *aside + suffix, ec);
        if (ec) break;
    }
    if (!ec) fs::rename(path, *aside, ec);
    if (ec) *error = "could not move the damaged file aside: " + ec.message();
    return !ec;
}

}  // namespace

SettingsDatabase::~SettingsDatabase() { Close(); }

bool SettingsDatabase::Open(const std::string& requestedPath, std::string* error) {
    Close();
    std::string reason;
    std::error_code ec;
    // An absolute path can never be taken for an SQLite URI.
    const fs::path absolute = fs::absolute(requestedPath, ec);
    const std::string path = ec ? requestedPath : absolute.string();
    if (!ec && absolute.has_parent_path()) fs::create_directories(absolute.parent_path(), ec);
    OpenOutcome outcome = OpenOutcome::Failed;
    if (ec) {
        reason = "could not create its folder: " + ec.message();
    } else {
        outcome = TryOpen(path, &reason);
    }
    if (outcome == OpenOutcome::Unusable) {
        ReleaseHandle();
        std::string aside;
        if (MoveAside(path, &aside, &reason)) {
            Log::Warning("settings store: " + path + " is not a usable settings file (" + reason +
                         "); moved it to " + aside + " and started a fresh one");
            outcome = TryOpen(path, &reason);
        }
    }
    if (outcome == OpenOutcome::Opened) return true;
    ReleaseHandle();
    Log::Error("settings store: could not open " + path + ": " + reason);
    if (error) *error = path + ": " + reason;
    return false;
}

SettingsDatabase::OpenOutcome SettingsDatabase::TryOpen(const std::string& path, std::string* reason) {
    const int rc = sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    if (rc != SQLITE_OK) return Classify(rc, reason);
    sqlite3_extended_result_codes(db, 1);
    sqlite3_busy_timeout(db, kBusyTimeoutMs);
    // Closing would otherwise checkpoint the WAL into a damaged file and delete the WAL, altering what is
    // about to be moved aside; it is switched back on once the file has passed every check.
    sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    // NORMAL in WAL mode: a returned commit is in the WAL before the call returns, so it survives the process
    // being killed; only a power cut can roll back the latest commits, and never corrupts the file.
    if (const int set = sqlite3_exec(db, "PRAGMA synchronous = NORMAL", nullptr, nullptr, nullptr);
        set != SQLITE_OK)
        return Classify(set, reason);
    // A new file's table is made after the switch to WAL, in the WAL (see SqliteCreation): the store is
    // written in every run.
    SqliteCreation creation(db);
    for (auto step :
         {&SettingsDatabase::Configure, &SettingsDatabase::CheckIntegrity, &SettingsDatabase::CheckTable}) {
        const OpenOutcome outcome = (this->*step)(reason);
        if (outcome != OpenOutcome::Opened) return outcome;
    }
    if (const int created = creation.Finish(); created != SQLITE_OK) return Classify(created, reason);
    static_assert(std::size(kStatementSql) == StatementCount);
    for (int i = 0; i < StatementCount; ++i) {
        const int prepared =
            sqlite3_prepare_v3(db, kStatementSql[i], -1, SQLITE_PREPARE_PERSISTENT, &statements[i], nullptr);
        if (prepared != SQLITE_OK) return Classify(prepared, reason);
    }
    sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
    return OpenOutcome::Opened;
}

SettingsDatabase::OpenOutcome SettingsDatabase::Configure(std::string* reason) {
    std::string mode;
    const int rc = ForEachRow(db, "PRAGMA journal_mode = WAL",
                              [&](sqlite3_stmt* statement) { mode = ColumnText(statement, 0); });
    if (rc != SQLITE_DONE) return Classify(rc, reason);
    if (mode != "wal") Log::Warning("settings store: WAL journal unavailable, using journal mode " + mode);
    return OpenOutcome::Opened;
}

SettingsDatabase::OpenOutcome SettingsDatabase::CheckIntegrity(std::string* reason) {
    std::string verdict;
    const int rc = ForEachRow(db, "PRAGMA quick_check(1)",
                              [&](sqlite3_stmt* statement) { verdict = ColumnText(statement, 0); });
    if (rc != SQLITE_DONE) return Classify(rc, reason);
    if (verdict == "ok") return OpenOutcome::Opened;
    std::replace(verdict.begin(), verdict.end(), '\n', ' ');  // it goes into a single log line
    *reason = "integrity check failed: " + verdict;
    return OpenOutcome::Unusable;
}

SettingsDatabase::OpenOutcome SettingsDatabase::CheckTable(std::string* reason) {
    std::string shape;
    int rc = ForEachRow(db, "PRAGMA table_info(settings)", [&](sqlite3_stmt* statement) {
        shape.append(ColumnText(statement, 1)).append(":");
        shape.append(ColumnText(statement, 2)).append(":");
        shape.append(std::to_string(sqlite3_column_int(statement, 5))).append(";");
    });
    if (rc != SQLITE_DONE) return Classify(rc, reason);
    if (shape.empty()) {
        rc = sqlite3_exec(db, kCreateTable, nullptr, nullptr, nullptr);
        return rc == SQLITE_OK ? OpenOutcome::Opened : Classify(rc, reason);
    }
    if (shape == kTableShape) return OpenOutcome::Opened;
    *reason = "the settings table has unexpected columns " + shape;
    return OpenOutcome::Unusable;
}

// Only damage moves a file aside; anything else (no permission, disk full, locked) leaves it untouched.
SettingsDatabase::OpenOutcome SettingsDatabase::Classify(int resultCode, std::string* reason) const {
    *reason = db ? sqlite3_errmsg(db) : sqlite3_errstr(resultCode);
    const int primary = resultCode & 0xff;
    return primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB ? OpenOutcome::Unusable
                                                                 : OpenOutcome::Failed;
}

void SettingsDatabase::Close() {
    if (!db) return;
    if (inTransaction) Rollback();
    ReleaseHandle();
}

void SettingsDatabase::ReleaseHandle() {
    for (sqlite3_stmt*& statement : statements) {
        sqlite3_finalize(statement);
        statement = nullptr;
    }
    sqlite3_close(db);
    db = nullptr;
    inTransaction = false;
}

void SettingsDatabase::ForEach(const RowVisitor& visit) {
    if (!db) return;
    int ignored = 0;
    const int rc = ForEachRow(db, "SELECT key, value FROM settings", [&](sqlite3_stmt* statement) {
        std::optional<SettingsValue> value = ReadValue(statement, 1);
        if (value) {
            visit(ColumnText(statement, 0), std::move(*value));
        } else {
            ++ignored;
        }
    });
    if (ignored > 0) {
        Log::Warning("settings store: ignored " + std::to_string(ignored) +
                     " stored values of an unknown type (left on disk)");
    }
    if (rc != SQLITE_DONE)
        Log::Error(std::string("settings store: could not read the settings: ") + sqlite3_errmsg(db));
}

std::optional<SettingsValue> SettingsDatabase::Read(std::string_view key) {
    if (!db) return std::nullopt;
    sqlite3_stmt* statement = statements[Select];
    std::optional<SettingsValue> value;
    if (BindText(statement, 1, key) == SQLITE_OK && sqlite3_step(statement) == SQLITE_ROW)
        value = ReadValue(statement, 0);
    sqlite3_reset(statement);
    sqlite3_clear_bindings(statement);
    return value;
}

bool SettingsDatabase::Begin() {
    if (!db) {
        lastFailure = "no settings file is open";
        return false;
    }
    return inTransaction || Run(statements[BeginWrite]);
}

bool SettingsDatabase::Write(std::string_view key, const SettingsValue& value) {
    sqlite3_stmt* statement = statements[Upsert];
    int rc = BindText(statement, 1, key);
    if (rc == SQLITE_OK) rc = BindValue(statement, 2, value);
    return Run(statement, rc);
}

bool SettingsDatabase::Delete(std::string_view key) {
    sqlite3_stmt* statement = statements[Remove];
    return Run(statement, BindText(statement, 1, key));
}

bool SettingsDatabase::DeleteAll() { return Run(statements[RemoveAll]); }

bool SettingsDatabase::Commit() { return !inTransaction || Run(statements[End]); }

void SettingsDatabase::Rollback() {
    if (inTransaction) Run(statements[Undo]);
}

bool SettingsDatabase::Run(sqlite3_stmt* statement, int bindResult) {
    const int rc = bindResult == SQLITE_OK ? sqlite3_step(statement) : bindResult;
    const bool done = rc == SQLITE_DONE;
    if (!done) lastFailure = sqlite3_errmsg(db);
    sqlite3_reset(statement);
    sqlite3_clear_bindings(statement);
    // SQLite rolls a transaction back by itself after some failures; follow what it did.
    inTransaction = sqlite3_get_autocommit(db) == 0;
    return done;
}

}  // namespace henstorm
