#pragma once

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>
#include <variant>

struct sqlite3;
struct sqlite3_stmt;

namespace henstorm {

/// A small SQLite file holding a stand-in's own records (the sandbox store's ledger, the game services'
/// scores). Every statement commits on its own, so a killed process keeps each finished write whole.
/// Statements are prepared per call: these records change a few times a run, never per frame.
/// Not thread-safe; main thread.
class SqliteFile {
public:
    /// A statement parameter or a column value.
    using Value = std::variant<std::int64_t, double, std::string>;

    /// One result row of `Query`, for the call only.
    class Row {
    public:
        explicit Row(sqlite3_stmt* statement) : statement_(statement) {}
        std::int64_t Int(int column) const;
        double Real(int column) const;
        std::string Text(int column) const;

    private:
        sqlite3_stmt* statement_;
    };

    SqliteFile() = default;
    SqliteFile(const SqliteFile&) = delete;
    SqliteFile& operator=(const SqliteFile&) = delete;
    ~SqliteFile();

    /// Opens or creates the file at `path` (its folder too; an empty path keeps the records in memory)
    /// and runs `schema` (statements separated by ';', written to be re-run: "CREATE TABLE IF NOT
    /// EXISTS ..."). False with `error` when the file cannot be opened or is not a usable database; it is
    /// then left as it was and nothing is open.
    bool Open(const std::string& path, std::string_view schema, std::string& error);
    bool IsOpen() const { return db_ != nullptr; }

    /// Runs one statement with `parameters` bound to ?1, ?2, ...; false (logged) on failure.
    bool Execute(std::string_view sql, std::initializer_list<Value> parameters = {});
    /// Runs one query and calls `row` for each result row; false (logged) on failure.
    bool Query(std::string_view sql, std::initializer_list<Value> parameters,
               const std::function<void(const Row&)>& row);

private:
    sqlite3_stmt* Prepare(std::string_view sql, std::initializer_list<Value> parameters);
    void LogError(std::string_view what) const;

    sqlite3* db_ = nullptr;
    std::string path_;
};

}  // namespace henstorm
