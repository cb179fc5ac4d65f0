/*
 * Checks what SqliteCreation does to a connection's sync level: syncing is off while a fresh
 * database is filled, returns to the connection's own level at Finish, and is left alone when the
 * file already holds a table. Tests work on a real file in a temporary folder and reopen it to see
 * what was kept. The guard takes an open connection, so it is built after Open.
 */
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <stdlib.h>

#include <filesystem>
#include <string>

#include "platform/store/SqliteCreation.h"

namespace henstorm {
namespace {

namespace fs = std::filesystem;

class SqliteCreationTest : public ::testing::Test {
protected:
    void SetUp() override {
        // mkdtemp rewrites the trailing X's in place, so it needs a mutable buffer, and the
        // folder's name is known only after it returns.
        std::string pattern = (fs::temp_directory_path() / "henstorm-creation-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        folder = pattern;
        path = (folder / "records.db").string();
    }
    void TearDown() override {
        Close();
        fs::remove_all(folder);
    }

    // Opens `path` at sync level FULL, as a connection that cares about its commits would.
    void Open() {
        ASSERT_EQ(sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr),
                  SQLITE_OK);
        // The sync level belongs to the connection and is not stored in the file, so every opening
        // sets it again.
        Run("PRAGMA synchronous = FULL");
    }
    void Close() {
        // Closing a null handle does nothing and db is reset below, so TearDown may call this
        // after a test has closed for itself.
        sqlite3_close(db);
        db = nullptr;
    }
    void Run(const char* sql) {
        ASSERT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sql;
    }
    std::string Answer(const char* pragma) {
        sqlite3_stmt* statement = nullptr;
        std::string answer;
        // A failed prepare or a query without a row gives an empty string. The text is copied
        // before finalize, which frees SQLite's buffer.
        if (sqlite3_prepare_v2(db, pragma, -1, &statement, nullptr) == SQLITE_OK &&
            sqlite3_step(statement) == SQLITE_ROW)
            answer = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
        sqlite3_finalize(statement);
        return answer;
    }
    // What a file holds when `steps` ran on it between creating and finishing.
    void CreateWith(const char* steps) {
        SqliteCreation creation(db);
        Run(steps);
        ASSERT_EQ(creation.Finish(), SQLITE_OK);
    }

    fs::path folder;
    std::string path;
    sqlite3* db = nullptr;
};

TEST_F(SqliteCreationTest, ANewFileIsWrittenWithoutSyncsThenGetsItsLevelBackAndKeepsWhatWasWritten) {
    Open();
    {
        SqliteCreation creation(db);
        EXPECT_TRUE(creation.creating());
        // SQLite reports OFF as 0 and FULL as 2.
        EXPECT_EQ(Answer("PRAGMA synchronous"), "0");
        Run("PRAGMA journal_mode = WAL; CREATE TABLE t (k TEXT PRIMARY KEY, v)");
        ASSERT_EQ(creation.Finish(), SQLITE_OK);
    }
    EXPECT_EQ(Answer("PRAGMA synchronous"), "2") << "later commits must sync as the connection asked";
    Run("INSERT INTO t VALUES ('coins', 7)");
    Close();

    Open();
    EXPECT_EQ(Answer("PRAGMA journal_mode"), "wal");
    EXPECT_EQ(Answer("SELECT v FROM t WHERE k = 'coins'"), "7");
    EXPECT_EQ(Answer("PRAGMA quick_check"), "ok");
}

TEST_F(SqliteCreationTest, AFileThatHoldsAnythingIsLeftAtItsLevel) {
    Open();
    CreateWith("PRAGMA journal_mode = WAL; CREATE TABLE t (k TEXT PRIMARY KEY, v)");
    Close();

    Open();
    SqliteCreation creation(db);
    EXPECT_FALSE(creation.creating());
    EXPECT_EQ(Answer("PRAGMA synchronous"), "2");
    EXPECT_EQ(creation.Finish(), SQLITE_OK);
    EXPECT_EQ(Answer("PRAGMA synchronous"), "2");
}

}  // namespace
}  // namespace henstorm
