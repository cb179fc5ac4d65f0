#pragma once

#include <string>
#include <string_view>
#include <unordered_map>

#include "platform/store/SettingsDatabase.h"

namespace henstorm {

/// The game's key-value settings: typed values kept in memory and in one SQLite file. Reads never touch the
/// disk; writes go to the file in a transaction that Save(), EndOfFrame(), OnPause() and OnQuit() commit, so
/// a killed process loses at most the writes since the last commit. A key holds one type at a time (the last
/// write wins); reading it as another type gives the caller's default. Main thread only.
class SettingsStore {
public:
    /// An empty store without a file: values stay in memory until Open().
    SettingsStore() = default;
    SettingsStore(const SettingsStore&) = delete;
    SettingsStore& operator=(const SettingsStore&) = delete;
    /// Commits and closes.
    ~SettingsStore();

    /// The store of the current world (its `SettingsModule`), which game code uses; nullptr when the
    /// world has none.
    static SettingsStore* Current();

    /// Opens (or creates, with its folder) the file at `path` and reads every value, closing any earlier
    /// file first. A damaged file is moved aside with a warning and a fresh one is started. Returns false
    /// (with `error` filled) when no file could be opened; the store then keeps values in memory only.
    bool Open(const std::string& path, std::string* error = nullptr);
    /// Commits and closes the file and forgets every value; safe to call when closed.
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

    /// Makes every write so far durable. False when there is no open file or the commit failed.
    bool Save();
    /// Called by the engine at the end of each frame: commits when something was written since the last
    /// commit; a frame without writes costs a flag check.
    void EndOfFrame();
    /// Called when the application is paused (sent to the background); commits.
    void OnPause();
    /// Called when the application quits; commits.
    void OnQuit();

private:
    // Lets the cache be searched with a string_view without building a std::string.
    struct KeyHash {
        using is_transparent = void;
        size_t operator()(std::string_view key) const noexcept { return std::hash<std::string_view>{}(key); }
    };

    template <typename T>
    const T* Find(std::string_view key) const;
    void Store(std::string_view key, SettingsValue value);

    std::unordered_map<std::string, SettingsValue, KeyHash, std::equal_to<>> values;
    SettingsDatabase database;
};

}  // namespace henstorm
