/*
 * Exercises the SQLite-backed settings store on a real file: typed values, commits, failed commits
 * and damaged files. The fixture gives each test a private folder and collects logged warnings and
 * errors, so tests can check what was reported as well as what was stored. Writes are visible at
 * once in the store that made them and reach the file at a commit, so tests often commit and then
 * open another store on the same path. Crash tests do their writing in a forked child that is
 * killed while its store is open.
 */
#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <bit>
#include <cfloat>
#include <climits>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <limits>
#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "platform/engine/Log.h"
#include "platform/store/SettingsStore.h"
#include "support/TestWorld.h"
#include "support/WriteLockHolder.h"

namespace henstorm {
namespace {

namespace fs = std::filesystem;

std::string ReadFile(const fs::path& file) {
    // Binary mode keeps the bytes exact for comparison. A file that cannot be opened gives an
    // empty string.
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void WriteFile(const fs::path& file, const std::string& bytes) {
    // The temporary stream is flushed and closed at the end of the statement, so the new content
    // is on file when this returns.
    std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
}

class SettingsStoreTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "henstorm-settings-XXXXXX").string();
        // mkdtemp replaces the X's in place, so it needs a writable buffer, and afterwards the
        // string holds the real folder name.
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        folder = pattern;
        // One level below the temp folder, so every test also sees Open create the folder.
        path = (folder / "data" / "settings.db").string();
        // The log settings are global, so the old state is kept for TearDown to put back.
        logWasEnabled = Log::IsEnabled();
        Log::SetEnabled(true);
        // The sink holds a pointer to this fixture, so it must be taken out before the fixture is
        // destroyed.
        Log::SetSink([this](Log::Level level, std::string_view line) {
            if (level == Log::Level::Warning) warnings.emplace_back(line);
            if (level == Log::Level::Error) errors.emplace_back(line);
        });
    }

    void TearDown() override {
        Log::SetSink({});
        Log::SetEnabled(logWasEnabled);
        fs::remove_all(folder);
    }

    // A new store on `path`, asserted to open.
    std::unique_ptr<SettingsStore> OpenStore() {
        auto store = std::make_unique<SettingsStore>();
        std::string error;
        // This is not an ASSERT because those can only be used in functions that return void. A
        // store that failed to open is still returned, so callers never get null.
        EXPECT_TRUE(store->Open(path, &error)) << error;
        return store;
    }

    // Runs `work` on a store opened on `path` in a child process, which reports through a pipe and is killed
    // with SIGKILL right after, the store still open.
    void RunInChildThenKill(const std::function<bool(SettingsStore&)>& work) {
        // The pipe carries one byte from child to parent: 'R' when the work was done, 'F' when
        // opening or working failed.
        int pipeEnds[2];
        ASSERT_EQ(pipe(pipeEnds), 0);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            close(pipeEnds[0]);
            SettingsStore store;
            const char report = store.Open(path) && work(store) ? 'R' : 'F';
            if (write(pipeEnds[1], &report, 1) != 1) _exit(1);
            // The child waits here for ever, so the store's destructor never runs and cannot
            // commit what was left unsaved.
            for (;;) pause();
        }
        // The parent must close its own write end. Otherwise the read below would block for ever
        // if the child died without reporting.
        close(pipeEnds[1]);
        char report = 0;
        // Blocks until the child has reported, so the kill cannot interrupt the work.
        const ssize_t got = read(pipeEnds[0], &report, 1);
        close(pipeEnds[0]);
        // The child is killed and reaped before the report is checked, so a failing check leaves
        // no process behind.
        kill(child, SIGKILL);
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        ASSERT_EQ(got, 1) << "the child died before reporting";
        ASSERT_EQ(report, 'R') << "the child could not do its work";
        // Confirms that the child ended by the signal and not by an exit of its own.
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);
    }

    // Files in the test folder's data directory whose names start with `prefix`.
    std::vector<std::string> DataFilesStartingWith(const std::string& prefix) const {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(fs::path(path).parent_path())) {
            const std::string name = entry.path().filename().string();
            if (name.starts_with(prefix)) names.push_back(name);
        }
        // Directory order is unspecified. Sorting also puts a file ahead of its companions, whose
        // names are the same with a suffix.
        std::sort(names.begin(), names.end());
        return names;
    }

    fs::path folder;
    std::string path;
    std::vector<std::string> warnings;
    std::vector<std::string> errors;
    bool logWasEnabled = true;
};

// --- typed values -----------------------------------------------------------------------------------------

// Defaults that no case stores, so a wrongly typed read is told apart from a stored value.
constexpr int kIntDefault = 424242;
constexpr float kFloatDefault = 7.5f;
constexpr std::string_view kStringDefault = "default-text";

// One key with the value to store. The type held by the variant decides which setter and getter
// are tested.
struct TypedCase {
    std::string key;
    SettingsValue value;
};

void Put(SettingsStore& store, const TypedCase& c) {
    // A variant holds one alternative at a time, so just one of these three setters runs.
    if (const auto* number = std::get_if<std::int32_t>(&c.value)) store.SetInt(c.key, *number);
    if (const auto* real = std::get_if<float>(&c.value)) store.SetFloat(c.key, *real);
    if (const auto* text = std::get_if<std::string>(&c.value)) store.SetString(c.key, *text);
}

// The typed read of the stored type gives the value; the other two give the caller's default.
void ExpectHolds(const SettingsStore& store, const TypedCase& c) {
    SCOPED_TRACE("key '" + c.key + "'");
    EXPECT_TRUE(store.HasKey(c.key));
    const auto* number = std::get_if<std::int32_t>(&c.value);
    const auto* real = std::get_if<float>(&c.value);
    const auto* text = std::get_if<std::string>(&c.value);
    EXPECT_EQ(store.GetInt(c.key, kIntDefault), number ? *number : kIntDefault);
    const float readFloat = store.GetFloat(c.key, kFloatDefault);
    // The bits are compared because -0.0f == 0.0f is true, so a plain comparison would miss a lost
    // sign.
    EXPECT_EQ(std::bit_cast<std::uint32_t>(readFloat),
              std::bit_cast<std::uint32_t>(real ? *real : kFloatDefault));
    EXPECT_EQ(store.GetString(c.key, kStringDefault), text ? *text : std::string(kStringDefault));
}

std::vector<TypedCase> TypedCases() {
    // These are the edges of each type, plus awkward keys: an empty one, one that looks like SQL
    // and one with a zero byte. Strings with a zero byte are given a length, since "a\0b" would
    // otherwise stop after the "a".
    return {
        {"int.min", SettingsValue(std::int32_t{INT_MIN})},
        {"int.max", SettingsValue(std::int32_t{INT_MAX})},
        {"int.zero", SettingsValue(std::int32_t{0})},
        {"float.tenth", SettingsValue(0.1f)},
        {"float.negativeZero", SettingsValue(-0.0f)},
        {"float.max", SettingsValue(FLT_MAX)},
        {"float.smallestSubnormal", SettingsValue(FLT_TRUE_MIN)},
        {"float.infinity", SettingsValue(-std::numeric_limits<float>::infinity())},
        {"text.empty", SettingsValue(std::string())},
        {"text.utf8", SettingsValue(std::string("H\xC3\xBC"
                                                "hner \xF0\x9F\x90\x94 \xE2\x98\x85"))},
        {"text.embeddedNul", SettingsValue(std::string("a\0b", 3))},
        {"text.long", SettingsValue(std::string(200000, 'x'))},
        {"", SettingsValue(std::string("the empty key"))},
        {"'); DROP TABLE settings; --", SettingsValue(std::int32_t{7})},
        {std::string("key\0with nul", 12), SettingsValue(std::int32_t{8})},
    };
}

TEST_F(SettingsStoreTest, TypedValuesRoundTripInMemoryAndAfterReopen) {
    const std::vector<TypedCase> cases = TypedCases();
    {
        auto store = OpenStore();
        for (const TypedCase& c : cases) Put(*store, c);
        // All the values are written before any is checked, so a key that overwrote another would
        // show up.
        for (const TypedCase& c : cases) ExpectHolds(*store, c);
        EXPECT_TRUE(store->Save());
    }
    auto reopened = OpenStore();
    for (const TypedCase& c : cases) ExpectHolds(*reopened, c);
    EXPECT_FALSE(reopened->HasKey("never.written"));
    EXPECT_EQ(reopened->GetInt("never.written", kIntDefault), kIntDefault);
    EXPECT_EQ(reopened->GetString("never.written"), "");
    EXPECT_TRUE(warnings.empty());
    EXPECT_TRUE(errors.empty());
}

TEST_F(SettingsStoreTest, LastWriteWinsAcrossTypesAndReopen) {
    // Going from 0.0f to -0.0f matters because the two compare equal, so a store that skipped
    // "unchanged" writes would lose the sign. The run 4, 5, 4 ends on the value it began with.
    const std::vector<std::vector<TypedCase>> sequences = {
        {{"k", SettingsValue(std::int32_t{1})}, {"k", SettingsValue(std::string("one"))}},
        {{"k", SettingsValue(std::string("one"))}, {"k", SettingsValue(2.5f)}},
        {{"k", SettingsValue(2.5f)}, {"k", SettingsValue(std::int32_t{3})}},
        {{"k", SettingsValue(0.0f)}, {"k", SettingsValue(-0.0f)}},
        {{"k", SettingsValue(std::int32_t{4})},
         {"k", SettingsValue(std::int32_t{5})},
         {"k", SettingsValue(std::int32_t{4})}},
    };
    // The sequences share one file, so each also replaces the value, and often the type, left by
    // the one before.
    for (const auto& writes : sequences) {
        {
            auto store = OpenStore();
            for (const TypedCase& write : writes) Put(*store, write);
            ExpectHolds(*store, writes.back());
            store->Save();
        }
        // The writer's scope has ended, so this store can only know the value from the file.
        ExpectHolds(*OpenStore(), writes.back());
    }
}

TEST_F(SettingsStoreTest, DeletesApplyAtOnceAndPersist) {
    {
        auto store = OpenStore();
        store->SetInt("a", 1);
        store->SetFloat("b", 2.0f);
        store->SetString("c", "three");
        store->Save();
        store->DeleteKey("a");
        // Deleting a key that does not exist is allowed and changes nothing.
        store->DeleteKey("not.there");
        EXPECT_FALSE(store->HasKey("a"));
        EXPECT_EQ(store->GetInt("a", kIntDefault), kIntDefault);
        store->Save();
    }
    {
        auto store = OpenStore();
        EXPECT_FALSE(store->HasKey("a"));
        EXPECT_EQ(store->GetFloat("b"), 2.0f);
        EXPECT_EQ(store->GetString("c"), "three");
        store->DeleteAll();
        EXPECT_FALSE(store->HasKey("b"));
        EXPECT_FALSE(store->HasKey("c"));
        // Written after DeleteAll but in the same commit, so the order of the two has to be kept:
        // the old keys go and this one stays.
        store->SetInt("afterDeleteAll", 9);
        store->Save();
    }
    auto store = OpenStore();
    EXPECT_FALSE(store->HasKey("b"));
    EXPECT_FALSE(store->HasKey("c"));
    EXPECT_EQ(store->GetInt("afterDeleteAll"), 9);
}

TEST_F(SettingsStoreTest, NanIsRefusedAndTheKeyKeepsItsValue) {
    auto store = OpenStore();
    store->SetFloat("volume", 0.5f);
    // The refused write leaves 0.5 in place and logs a single warning, with no error.
    store->SetFloat("volume", std::numeric_limits<float>::quiet_NaN());
    EXPECT_EQ(store->GetFloat("volume"), 0.5f);
    EXPECT_EQ(warnings.size(), 1u);
    EXPECT_TRUE(errors.empty());
}

// --- commits ---------------------------------------------------------------------------------------------

TEST_F(SettingsStoreTest, EveryCommitPointMakesWritesVisibleToAnotherConnection) {
    // Each action takes the pointer by reference, so the destructor case can destroy the store
    // itself.
    const std::vector<std::pair<std::string, std::function<void(std::unique_ptr<SettingsStore>&)>>>
        commitPoints = {
            {"Save", [](auto& store) { EXPECT_TRUE(store->Save()); }},
            {"EndOfFrame", [](auto& store) { store->EndOfFrame(); }},
            {"OnPause", [](auto& store) { store->OnPause(); }},
            {"OnQuit", [](auto& store) { store->OnQuit(); }},
            {"Close", [](auto& store) { store->Close(); }},
            {"destructor", [](auto& store) { store.reset(); }},
        };
    for (const auto& [name, commit] : commitPoints) {
        SCOPED_TRACE(name);
        // The cases share a file, so a key of its own keeps an earlier commit from passing for
        // this one.
        const std::string key = "committedBy." + name;
        auto writer = OpenStore();
        writer->SetInt(key, 7);
        // The temporary store is closed at the end of the statement. A second, new one is needed
        // below to see the file after the commit.
        EXPECT_FALSE(OpenStore()->HasKey(key)) << "visible before the commit";
        commit(writer);
        EXPECT_EQ(OpenStore()->GetInt(key), 7);
    }
}

struct KillCase {
    const char* name;
    std::function<void(SettingsStore&)> commit;
};

TEST_F(SettingsStoreTest, CommittedWritesSurviveSigkill) {
    const std::vector<KillCase> cases = {
        {"Save", [](SettingsStore& store) { store.Save(); }},
        {"EndOfFrame", [](SettingsStore& store) { store.EndOfFrame(); }},
    };
    for (const KillCase& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string key = std::string("coins.") + c.name;
        // The callback runs in the child on a copy of this process's memory, so only the file
        // carries its results back.
        RunInChildThenKill([&](SettingsStore& store) {
            store.SetInt(key, 120);
            store.SetFloat("volume", 0.25f);
            store.SetString("name", c.name);
            c.commit(store);
            return true;
        });
        auto store = OpenStore();
        EXPECT_EQ(store->GetInt(key), 120);
        EXPECT_EQ(store->GetFloat("volume"), 0.25f);
        EXPECT_EQ(store->GetString("name"), c.name);
    }
    EXPECT_TRUE(warnings.empty());
    EXPECT_TRUE(errors.empty());
}

TEST_F(SettingsStoreTest, UncommittedWritesDieWholeWithAKilledProcessAndTheFileStaysValid) {
    RunInChildThenKill([](SettingsStore& store) {
        store.SetInt("kept", 1);
        if (!store.Save()) return false;
        // This second value is never committed, so 1 is what has to be read back later.
        store.SetInt("kept", 2);
        // Far more than SQLite's page cache holds: none of it may reach the file before a commit.
        const std::string bulk(8192, 'b');
        // About 8 MB in all: 1000 values of 8192 bytes.
        for (int i = 0; i < 1000; ++i) store.SetString("bulk." + std::to_string(i), bulk);
        return true;
    });
    {
        auto store = OpenStore();
        EXPECT_EQ(store->GetInt("kept"), 1);
        EXPECT_FALSE(store->HasKey("bulk.0"));
        EXPECT_FALSE(store->HasKey("bulk.999"));
        // A new write shows that the file can still be used after the crash, beyond being
        // readable.
        store->SetInt("after", 3);
        EXPECT_TRUE(store->Save());
    }
    auto store = OpenStore();
    EXPECT_EQ(store->GetInt("kept"), 1);
    EXPECT_EQ(store->GetInt("after"), 3);
    // The streamed message is evaluated only when the check fails, so front() is not called on an
    // empty list.
    EXPECT_TRUE(warnings.empty()) << warnings.front();
    EXPECT_TRUE(errors.empty());
}

using test::WriteLockHolder;

TEST_F(SettingsStoreTest, AFailedCommitIsReportedOnceKeptAndRetriedUntilItLands) {
    auto store = OpenStore();
    store->SetInt("Coins", 100);
    ASSERT_TRUE(store->Save());
    std::vector<std::string> told;
    // Set after the first successful save, so the list holds only reports from the failing
    // stretch.
    store->SetSaveFailureListener([&told](const std::string& reason) { told.push_back(reason); });

    // Until Release is called, commits from this store fail because the file is locked.
    WriteLockHolder other(path);
    store->SetInt("Coins", 173);
    store->DeleteKey("Coins.old");
    store->SetString("name", "hen");
    EXPECT_FALSE(store->Save()) << "a commit that did not reach the file is not a success";
    // Ten more frames go by while the lock is held. They must add no further report or log entry.
    for (int frame = 0; frame < 10; ++frame) store->EndOfFrame();
    EXPECT_NE(store->saveFailure().find("locked"), std::string::npos) << store->saveFailure();
    EXPECT_TRUE(store->HasUnsavedChanges());
    EXPECT_EQ(store->GetInt("Coins"), 173) << "the game goes on with its values";
    // IntInFile reads what is saved and GetInt reads the current value, so during the failure they
    // give 100 and 173.
    EXPECT_EQ(store->IntInFile("Coins"), 100) << "the file holds the last saved state, whole";
    ASSERT_EQ(told.size(), 1u) << "one report for the whole failing stretch";
    EXPECT_NE(told[0].find("locked"), std::string::npos) << told[0];
    EXPECT_EQ(errors.size(), 1u);

    other.Release();
    // Commits need not be tried again on each frame, so the loop allows up to 64 and stops as soon
    // as nothing is unsaved.
    for (int frame = 0; frame < 64 && store->HasUnsavedChanges(); ++frame) store->EndOfFrame();
    EXPECT_FALSE(store->HasUnsavedChanges()) << "retried within 64 frames";
    EXPECT_EQ(store->saveFailure(), "");
    EXPECT_EQ(store->IntInFile("Coins"), 173);
    store.reset();
    // The text was part of the same failed batch, so this shows that the rest of the batch landed
    // along with the number.
    EXPECT_EQ(OpenStore()->GetString("name"), "hen");
    EXPECT_EQ(told.size(), 1u);
}

TEST_F(SettingsStoreTest, WritesWithoutAFileAreReportedAsUnsaved) {
    SettingsStore store;  // never opened
    bool told = false;
    store.SetSaveFailureListener([&told](const std::string&) { told = true; });
    // Without a file the value is still held in memory, and it is the Save that fails and tells
    // the listener.
    store.SetInt("Coins", 5);
    EXPECT_FALSE(store.Save());
    EXPECT_TRUE(told);
    EXPECT_TRUE(store.HasUnsavedChanges());
    EXPECT_EQ(store.IntInFile("Coins"), std::nullopt);
}

// --- damaged and unusable files --------------------------------------------------------------------------

struct DamageCase {
    const char* name;
    // Turns the valid settings file at the given path into a damaged one.
    std::function<void(const std::string&)> damage;
};

std::string Overwritten(std::string bytes, size_t offset, size_t count, char with) {
    // Works on its own copy of the bytes and keeps their length. With offset 4096 and count 4096
    // it replaces bytes 4096 to 8191. The offset must not lie past the end, or replace throws.
    bytes.replace(offset, count, count, with);
    return bytes;
}

TEST_F(SettingsStoreTest, DamagedFileIsMovedAsideWithOneWarningAndAFreshStoreWorks) {
    const std::vector<DamageCase> cases = {
        {"garbage", [](const std::string& file) { WriteFile(file, std::string(10000, '?')); }},
        {"header wiped",
         [](const std::string& file) { WriteFile(file, Overwritten(ReadFile(file), 0, 100, '\0')); }},
        {"truncated", [](const std::string& file) { fs::resize_file(file, fs::file_size(file) / 2); }},
        {"table page overwritten",
         [](const std::string& file) { WriteFile(file, Overwritten(ReadFile(file), 4096, 4096, '\xA5')); }},
        {"table of another shape",
         [](const std::string& file) {
             // Renames the value column in the stored schema text; the file stays a sound database.
             std::string bytes = ReadFile(file);
             const size_t at = bytes.find("value NOT NULL");
             ASSERT_NE(at, std::string::npos);
             // "value" and "price" are both five letters long, so nothing else in the file moves.
             WriteFile(file, bytes.replace(at, 5, "price"));
         }},
    };
    for (const DamageCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Removes the files set aside by the previous case, which would otherwise be counted in
        // this one.
        fs::remove_all(fs::path(path).parent_path());
        {
            auto store = OpenStore();
            // About 30,000 bytes of text spread the table over several pages, so the page and
            // truncation cases hit real data. The end of the scope commits and closes the store.
            for (int i = 0; i < 300; ++i) store->SetString("k" + std::to_string(i), std::string(100, 'v'));
        }
        c.damage(path);
        // A made-up companion file with known text, used to follow where the store moves it.
        const std::string wal = "not a write-ahead log";
        WriteFile(path + "-wal", wal);
        // Read after the damage is done, so it can be compared with the file that was moved aside.
        const std::string damaged = ReadFile(path);
        warnings.clear();
        errors.clear();

        auto store = OpenStore();
        EXPECT_FALSE(store->HasKey("k0"));
        ASSERT_EQ(warnings.size(), 1u);
        // The file and the companions SQLite keeps beside it, all under one name.
        const std::vector<std::string> aside = DataFilesStartingWith("settings.db.corrupt-");
        ASSERT_FALSE(aside.empty());
        // The list is sorted, so the first name is the database itself and the others start with
        // it.
        const fs::path moved = fs::path(path).parent_path() / aside[0];
        for (const std::string& name : aside) EXPECT_TRUE(name.starts_with(aside[0])) << name;
        EXPECT_NE(warnings[0].find(moved.string()), std::string::npos) << warnings[0];
        EXPECT_EQ(warnings[0].find('\n'), std::string::npos) << warnings[0];
        EXPECT_EQ(ReadFile(moved), damaged) << "the damaged file was altered";
        EXPECT_EQ(ReadFile(moved.string() + "-wal"), wal);
        // The fresh store may have a WAL of its own, so the file may exist as long as it does not
        // hold the old text.
        EXPECT_FALSE(fs::exists(path + "-wal") && ReadFile(path + "-wal") == wal)
            << "the old WAL was left behind";
        EXPECT_TRUE(errors.empty());

        store->SetInt("fresh", 5);
        EXPECT_TRUE(store->Save());
        store.reset();
        EXPECT_EQ(OpenStore()->GetInt("fresh"), 5);
        // Still the one warning from the first open, so opening the fresh file again added none.
        EXPECT_EQ(warnings.size(), 1u) << "the fresh file was taken for damaged";
    }
}

TEST_F(SettingsStoreTest, UnopenablePathFailsCleanlyLeavesItAloneAndKeepsValuesInMemory) {
    // Creates the whole path as folders, its last part included, so SQLite cannot open it as a
    // file.
    fs::create_directories(path);  // a folder where the file should be
    SettingsStore store;
    std::string error;
    EXPECT_FALSE(store.Open(path, &error));
    EXPECT_FALSE(error.empty());
    EXPECT_EQ(errors.size(), 1u);
    EXPECT_TRUE(fs::is_directory(path));
    // Nothing is moved aside here: a path that cannot be opened is not treated as a damaged file.
    EXPECT_TRUE(DataFilesStartingWith("settings.db.corrupt-").empty());

    store.SetInt("coins", 3);
    EXPECT_EQ(store.GetInt("coins"), 3);
    EXPECT_FALSE(store.Save());
    // Ending a frame with unsaved values and no file has to be harmless.
    store.EndOfFrame();
}

TEST_F(SettingsStoreTest, CurrentIsTheStoreOfTheCurrentWorld) {
    // Declared before the worlds, so both stores outlive the worlds that use them.
    SettingsStore first, second;
    test::TestWorld a, b;
    EXPECT_EQ(SettingsStore::Current(), nullptr);  // b is current and has no store
    a.UseSettings(first);
    b.UseSettings(second);
    EXPECT_EQ(SettingsStore::Current(), &second);
    // Switching the current world is enough to change the result, with no further call on either
    // store.
    a->MakeCurrent();
    EXPECT_EQ(SettingsStore::Current(), &first);
}

}  // namespace
}  // namespace henstorm
