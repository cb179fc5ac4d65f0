#pragma once

struct sqlite3;

namespace henstorm {

/// Gives a new SQLite file its journal mode and tables with one sync instead of SQLite's six to eight (the
/// switch to WAL goes through a synced rollback journal, and the new WAL, its folder and each statement's
/// commit are synced too), all of which guard nothing while the file holds nothing. Construct it right
/// after opening, before the file's journal mode is set; on an empty file it turns syncing off until
/// `Finish`, which puts the connection's level back and syncs the file once, so the first commit after it
/// is as durable as it always was. On a file that holds anything it does nothing but `Finish`'s check.
/// Tables created before the switch to WAL land in the file itself and leave the WAL empty, so a file that
/// is seldom written costs no sync at close either; a file written in every run does better with its tables
/// in the WAL, whose first commit would otherwise sync the new WAL's header. Thread of the connection.
class SqliteCreation {
public:
    explicit SqliteCreation(sqlite3* db);
    SqliteCreation(const SqliteCreation&) = delete;
    SqliteCreation& operator=(const SqliteCreation&) = delete;

    /// Whether the file was empty when opened.
    bool creating() const { return creating_; }
    /// Restores the sync level the connection had and makes a created file durable; SQLITE_OK or the
    /// failing result code.
    int Finish();

private:
    sqlite3* db_;
    int synchronous_ = -1;  // the connection's level before, while syncing is off
    bool creating_ = false;
};

}  // namespace henstorm
