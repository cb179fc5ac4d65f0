#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

struct sqlite3;
struct sqlite3_stmt;

namespace henstorm {

/// One stored setting: a 32-bit int, a float or a UTF-8 text.
using SettingsValue = std::variant<std::int32_t, float, std::string>;

/// The SQLite file behind SettingsStore: validates it on open (moving a damaged one aside), reads it whole,
/// and writes batches of keys in one transaction each (Begin, Write / Delete / DeleteAll, Commit or
/// Rollback). Not thread-safe. Failures of writes return false and leave their reason in `lastError()`;
/// the caller decides what to log.
class SettingsDatabase {
public:
    /// Receives one stored key and its value while the file is read.
    using RowVisitor = std::function<void(std::string_view key, SettingsValue value)>;

    /// A closed database.
    SettingsDatabase() = default;
    SettingsDatabase(const SettingsDatabase&) = delete;
    SettingsDatabase& operator=(const SettingsDatabase&) = delete;
    /// Rolls back an unfinished batch and closes the file.
    ~SettingsDatabase();

    /// Opens or creates the file at `path`, creating its folder. A file that is not a usable settings
    /// database is renamed to `<path>.corrupt-<unix time>` (with its companions) and a fresh one is
    /// started. Returns false (and fills `error`) when no file could be opened; the database stays closed.
    bool Open(const std::string& path, std::string* error);
    /// Rolls back an unfinished batch and closes; safe to call when closed.
    void Close();
    /// True between a successful Open() and Close().
    bool IsOpen() const { return db != nullptr; }

    /// Calls `visit` for every stored row whose value has a known type; rows of other types are kept on
    /// disk but skipped (with one warning). Does nothing when closed.
    void ForEach(const RowVisitor& visit);
    /// The value the file holds under `key` (what the last commit left), or nothing.
    std::optional<SettingsValue> Read(std::string_view key);

    /// Starts a batch, taking the file's write lock; false when the file is closed or busy.
    bool Begin();
    /// Stores `value` under `key` (replacing any earlier value) in the batch.
    bool Write(std::string_view key, const SettingsValue& value);
    /// Removes `key`, if stored, in the batch.
    bool Delete(std::string_view key);
    /// Removes every row in the batch.
    bool DeleteAll();
    /// Makes the batch durable; true when there was none.
    bool Commit();
    /// Drops the batch; the file keeps what the last commit left.
    void Rollback();
    /// Why the last write, commit or Begin failed.
    const std::string& lastError() const { return lastFailure; }

private:
    enum Statement { Upsert, Remove, RemoveAll, Select, BeginWrite, End, Undo, StatementCount };
    enum class OpenOutcome { Opened, Unusable, Failed };

    OpenOutcome TryOpen(const std::string& path, std::string* reason);
    OpenOutcome Configure(std::string* reason);
    OpenOutcome CheckIntegrity(std::string* reason);
    OpenOutcome CheckTable(std::string* reason);
    OpenOutcome Classify(int resultCode, std::string* reason) const;
    /// Steps a statement that returns no rows, then resets it; `bindResult` is the outcome of binding its
    /// parameters (0 for none or all bound) so a failed bind is reported like a failed step.
    bool Run(sqlite3_stmt* statement, int bindResult = 0);
    void ReleaseHandle();

    sqlite3* db = nullptr;
    std::array<sqlite3_stmt*, StatementCount> statements{};
    bool inTransaction = false;
    std::string lastFailure;
};

}  // namespace henstorm
