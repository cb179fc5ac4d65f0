/*
 * Keeps settings in two maps: `values` answers reads, and `unsaved` holds what the file still
 * lacks. Setters and deletes update both. Flush() replays `unsaved` into one database transaction
 * and empties it only once the commit has succeeded. Saving, pausing, quitting and closing flush
 * at once, while EndOfFrame() waits out a growing number of frames after a failure.
 */
#include "platform/store/SettingsStore.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>

#include "platform/engine/Log.h"
#include "platform/engine/World.h"
#include "platform/store/SettingsModule.h"

namespace henstorm {
namespace {
static_assert(sizeof(int) == sizeof(std::int32_t), "settings ints are 32-bit");

// A failed commit is tried again after 2, 4, 8 ... frames, at least about once a second.
constexpr int kMaxRetryFrames = 64;
}  // namespace

SettingsStore::~SettingsStore() { Flush(); }

SettingsStore* SettingsStore::Current() {
    const World* world = World::TryCurrent();
    return world ? SettingsModule::Of(*world) : nullptr;
}

bool SettingsStore::Open(const std::string& path, std::string* error) {
    // Also leaves `values` empty, which the emplace below needs: it would keep an existing entry
    // instead of taking the file's.
    Close();
    if (!database.Open(path, error)) return false;
    database.ForEach(
        [this](std::string_view key, SettingsValue value) { values.emplace(key, std::move(value)); });
    return true;
}

void SettingsStore::Close() {
    // Has to run while the database is still open and before the maps are cleared.
    Flush();
    database.Close();
    values.clear();
    unsaved.clear();
    clearUnsaved = false;
}

template <typename T>
const T* SettingsStore::Find(std::string_view key) const {
    const auto found = values.find(key);
    // `get_if` gives null for another type, so a missing key and a type mismatch look the same to
    // callers.
    return found == values.end() ? nullptr : std::get_if<T>(&found->second);
}

int SettingsStore::GetInt(std::string_view key, int defaultValue) const {
    const std::int32_t* value = Find<std::int32_t>(key);
    return value ? *value : defaultValue;
}

float SettingsStore::GetFloat(std::string_view key, float defaultValue) const {
    const float* value = Find<float>(key);
    return value ? *value : defaultValue;
}

std::string SettingsStore::GetString(std::string_view key, std::string_view defaultValue) const {
    const std::string* value = Find<std::string>(key);
    return value ? *value : std::string(defaultValue);
}

bool SettingsStore::HasKey(std::string_view key) const { return values.find(key) != values.end(); }

// Each setter skips a write that changes nothing, so a game that sets the same value every frame causes no
// disk traffic.
void SettingsStore::SetInt(std::string_view key, int value) {
    const std::int32_t* stored = Find<std::int32_t>(key);
    // A key holding another type also finds null here, so writing 5 over the text "5" is stored
    // and changes the type.
    if (!stored || *stored != value) Store(key, value);
}

void SettingsStore::SetFloat(std::string_view key, float value) {
    if (std::isnan(value)) {
        Log::Warning("settings store: refused to store NaN as a float setting");
        return;
    }
    // Compared bit for bit so that 0 and -0 count as different values.
    const float* stored = Find<float>(key);
    if (!stored || std::bit_cast<std::uint32_t>(*stored) != std::bit_cast<std::uint32_t>(value))
        Store(key, value);
}

void SettingsStore::SetString(std::string_view key, std::string_view value) {
    const std::string* stored = Find<std::string>(key);
    if (!stored || *stored != value) Store(key, SettingsValue(std::in_place_type<std::string>, value));
}

void SettingsStore::Store(std::string_view key, SettingsValue value) {
    auto found = values.find(key);
    if (found == values.end()) {
        found = values.emplace(key, std::move(value)).first;
    } else {
        found->second = std::move(value);
    }
    // Repeated writes to a key collapse into the last one: setting 1, 2 and 3 within a frame
    // writes a single row holding 3. A pending delete is replaced in the same way.
    unsaved.insert_or_assign(found->first, found->second);
}

void SettingsStore::DeleteKey(std::string_view key) {
    const auto found = values.find(key);
    if (found == values.end()) return;
    // Recorded before the erase, which destroys the key that `found->first` refers to.
    unsaved.insert_or_assign(found->first, std::nullopt);
    values.erase(found);
}

void SettingsStore::DeleteAll() {
    values.clear();
    // Emptying the table covers these pending changes; writes made from here on are replayed after
    // it.
    unsaved.clear();
    clearUnsaved = true;
}

// Flush() succeeds when nothing is unsaved, even without a file, hence the second check.
bool SettingsStore::Save() { return Flush() && database.IsOpen(); }

void SettingsStore::EndOfFrame() {
    if (!HasUnsavedChanges()) return;
    // With a count of 2, the next frame lowers it to 1 and returns, and the one after reaches 0
    // and flushes. Only this path waits; Save() tries at once.
    if (framesToRetry > 0 && --framesToRetry > 0) return;
    Flush();
}

void SettingsStore::OnPause() { Flush(); }
void SettingsStore::OnQuit() { Flush(); }

std::optional<int> SettingsStore::IntInFile(std::string_view key) {
    std::optional<SettingsValue> value = database.Read(key);
    const std::int32_t* number = value ? std::get_if<std::int32_t>(&*value) : nullptr;
    return number ? std::optional<int>(*number) : std::nullopt;
}

void SettingsStore::SetSaveFailureListener(std::function<void(const std::string& reason)> listener) {
    onSaveFailed = std::move(listener);
}

// Every unsaved change goes into one transaction, so the file moves from one saved state to the next and a
// failure leaves it as it was, with the changes still waiting here.
bool SettingsStore::Flush() {
    if (!HasUnsavedChanges()) return true;
    bool ok = database.Begin();
    // The table is emptied first, or it would wipe out the writes made after DeleteAll().
    if (ok && clearUnsaved) ok = database.DeleteAll();
    // Stops at the first change that fails. An empty optional stands for a deleted key.
    for (auto change = unsaved.begin(); ok && change != unsaved.end(); ++change)
        ok = change->second ? database.Write(change->first, *change->second) : database.Delete(change->first);
    ok = ok && database.Commit();
    if (!ok) {
        // Both `unsaved` and `clearUnsaved` stay as they are, so the next attempt replays the
        // whole batch.
        database.Rollback();
        NoteFailure(database.lastError());
        return false;
    }
    unsaved.clear();
    clearUnsaved = false;
    if (!failure.empty()) Log::Info("settings store: saved again");
    failure.clear();
    retryFrames = 1;
    framesToRetry = 0;
    return true;
}

void SettingsStore::NoteFailure(const std::string& reason) {
    // Doubled before use, so failures in a row wait 2, 4, 8, 16, 32 and then 64 frames each time.
    retryFrames = std::min(retryFrames * 2, kMaxRetryFrames);
    framesToRetry = retryFrames;
    // Later failures in the same run only lengthen the wait; the log and the listener hear of the
    // first one.
    if (!failure.empty()) return;
    // Never left empty, because an empty `failure` means that saving works.
    failure = reason.empty() ? "unknown failure" : reason;
    Log::Error("settings store: could not save (" + reason + "); the changes are kept and saving is retried");
    if (onSaveFailed) onSaveFailed(reason);
}

}  // namespace henstorm
