#include "platform/store/SqliteCreation.h"

#include <sqlite3.h>

#include <string>

namespace henstorm {
namespace {

// The single integer a pragma answers, or -1.
int PragmaValue(sqlite3* db, const char* pragma) {
    sqlite3_stmt* statement = nullptr;
    int value = -1;
    if (sqlite3_prepare_v2(db, pragma, -1, &statement, nullptr) == SQLITE_OK &&
        sqlite3_step(statement) == SQLITE_ROW)
        value = sqlite3_column_int(statement, 0);
    sqlite3_finalize(statement);
    return value;
}

}  // namespace

SqliteCreation::SqliteCreation(sqlite3* db) : db_(db) {
    if (PragmaValue(db_, "PRAGMA page_count") != 0) return;
    synchronous_ = PragmaValue(db_, "PRAGMA synchronous");
    creating_ = synchronous_ >= 0 &&
                sqlite3_exec(db_, "PRAGMA synchronous = OFF", nullptr, nullptr, nullptr) == SQLITE_OK;
}

int SqliteCreation::Finish() {
    if (!creating_) return SQLITE_OK;
    creating_ = false;
    const std::string restore = "PRAGMA synchronous = " + std::to_string(synchronous_);
    int rc = sqlite3_exec(db_, restore.c_str(), nullptr, nullptr, nullptr);
    // The database file itself: its new first page says it is in WAL mode (a WAL found beside an empty file
    // is thrown away). The folder, which holds the file's name, is synced with the WAL's first sync (each
    // commit at FULL, the first checkpoint at NORMAL), before which nothing durable was written; tables
    // created after the switch wait in the WAL for that sync too, and a schema found missing is created
    // again.
    sqlite3_file* file = nullptr;
    if (rc == SQLITE_OK) rc = sqlite3_file_control(db_, "main", SQLITE_FCNTL_FILE_POINTER, &file);
    if (rc == SQLITE_OK && file && file->pMethods) rc = file->pMethods->xSync(file, SQLITE_SYNC_NORMAL);
    return rc;
}

}  // namespace henstorm
