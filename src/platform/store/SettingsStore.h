#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

#include "platform/store/SettingsDatabase.h"

namespace henstorm {

/// The game's key-value settings: typed values kept in memory and in one SQLite file. Reads never touch the
/// disk; writes are kept as unsaved changes that Save(), EndOfFrame(), OnPause(), OnQuit(), Close() and the
/// destructor commit together in one transaction, so a killed process loses at most the writes since the
/// last commit and the file never holds half of them. A commit that fails (the file locked by another
/// program, a read-only file, a full disk) keeps the changes and is retried at later frames. A key holds one
/// type at a time (the last write wins); reading it as another type gives the caller's default. Main thread
/// only.
class SettingsStore {
public:
    /// An empty store without a file: values stay in memory until Open().
    SettingsStore() = default;
    SettingsStore(const SettingsStore&) = delete;
    SettingsStore& operator=(const SettingsStore&) = delete;
    /// Commits (once) and closes.
    ~SettingsStore();

    /// The store of the current world (its `SettingsModule`), which game code uses; nullptr when the
    /// world has none.
    static SettingsStore* Current();

    /// Opens (or creates, with its folder) the file at `path` and reads every value, closing any earlier
    /// file first. A damaged file is moved aside with a warning and a fresh one is started. Returns false
    /// (with `error` filled) when no file could be opened; the store then keeps values in memory only.
    bool Open(const std::string& path, std::string* error = nullptr);
    /// Commits and closes the file and forgets every value, saved or not; safe to call when closed.
    void Close();

    /// The int stored under `key`, or `defaultValue` when there is none or the key holds another type.
    int GetInt(std::string_view key, int defaultValue = 0) const;
    /// Stores a 32-bit int under `key`, replacing any value of any type.
    void SetInt(std::string_view key, int value);
    /// The float stored under `key`, or `defaultValue` when there is none or the key holds another type.
    float GetFloat(std::string_view key, float defaultValue = 0) const;
    /// Stores a float under `key`, replacing any value of any type. NaN cannot be stored: it is refused
    /// with a warning and the key keeps its value.
    void SetFloat(std::string_view key, float value);
    /// The UTF-8 text stored under `key`, or `defaultValue` when there is none or the key holds another type.
    std::string GetString(std::string_view key, std::string_view defaultValue = "") const;
    /// Stores a UTF-8 text under `key`, replacing any value of any type.
    void SetString(std::string_view key, std::string_view value);
    /// True when `key` holds a value of any type.
    bool HasKey(std::string_view key) const;
    /// Removes `key` and its value; nothing happens when it is absent.
    void DeleteKey(std::string_view key);
    /// Removes every key.
    void DeleteAll();

    /// Makes every write so far durable. False when there is no open file or the commit failed (the changes
    /// are kept and retried).
    bool Save();
    /// Called by the engine at the end of each frame: commits when something is unsaved, or after a failed
    /// commit at the next retry (2, 4, ... up to 64 frames later); a frame without writes costs a check.
    void EndOfFrame();
    /// Called when the application is paused (sent to the background); commits.
    void OnPause();
    /// Called when the application quits; commits.
    void OnQuit();

    /// True while some write has not reached the file.
    bool HasUnsavedChanges() const { return clearUnsaved || !unsaved.empty(); }
    /// Why commits fail, from a failed commit to the next one that succeeds; empty while they succeed.
    const std::string& saveFailure() const { return failure; }
    /// Called with the reason once when commits start to fail (again after one has succeeded), so the game
    /// can tell the player once; replaces any earlier listener.
    void SetSaveFailureListener(std::function<void(const std::string& reason)> listener);
    /// The int the file holds under `key`, read from the file rather than the cache: what the last
    /// successful commit left. Nothing when there is no such int or no open file.
    std::optional<int> IntInFile(std::string_view key);

private:
    // Lets the cache be searched with a string_view without building a std::string.
    struct KeyHash {
        using is_transparent = void;
        size_t operator()(std::string_view key) const noexcept { return std::hash<std::string_view>{}(key); }
    };

    template <typename T>
    const T* Find(std::string_view key) const;
    void Store(std::string_view key, SettingsValue value);
    bool Flush();
    void NoteFailure(const std::string& reason);

    std::unordered_map<std::string, SettingsValue, KeyHash, std::equal_to<>> values;
    // Changes not in the file yet: the new value, or nothing for a deleted key.
    std::unordered_map<std::string, std::optional<SettingsValue>, KeyHash, std::equal_to<>> unsaved;
    bool clearUnsaved = false;  // DeleteAll() since the last commit: the file's table is emptied first
    std::string failure;
    int retryFrames = 1;
    int framesToRetry = 0;
    std::function<void(const std::string& reason)> onSaveFailed;
    SettingsDatabase database;
};

}  // namespace henstorm
