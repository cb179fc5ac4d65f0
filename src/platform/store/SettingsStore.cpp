#include "platform/store/SettingsStore.h"

#include <bit>
#include <cmath>
#include <cstdint>

#include "platform/engine/Log.h"
#include "platform/engine/World.h"
#include "platform/store/SettingsModule.h"

namespace henstorm {
namespace {
static_assert(sizeof(int) == sizeof(std::int32_t), "settings ints are 32-bit");
}  // namespace

SettingsStore::~SettingsStore() = default;

SettingsStore* SettingsStore::Current() {
    const World* world = World::TryCurrent();
    return world ? SettingsModule::Of(*world) : nullptr;
}

bool SettingsStore::Open(const std::string& path, std::string* error) {
    Close();
    if (!database.Open(path, error)) return false;
    database.ForEach(
        [this](std::string_view key, SettingsValue value) { values.emplace(key, std::move(value)); });
    return true;
}

void SettingsStore::Close() {
    database.Close();
    values.clear();
}

template <typename T>
const T* SettingsStore::Find(std::string_view key) const {
    const auto found = values.find(key);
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
    if (database.IsOpen()) database.Write(found->first, found->second);
}

void SettingsStore::DeleteKey(std::string_view key) {
    const auto found = values.find(key);
    if (found == values.end()) return;
    values.erase(found);
    if (database.IsOpen()) database.Delete(key);
}

void SettingsStore::DeleteAll() {
    values.clear();
    if (database.IsOpen()) database.DeleteAll();
}

bool SettingsStore::Save() { return database.IsOpen() && database.Commit(); }

void SettingsStore::EndOfFrame() {
    if (database.HasPendingWrites()) database.Commit();
}

void SettingsStore::OnPause() { database.Commit(); }
void SettingsStore::OnQuit() { database.Commit(); }

}  // namespace henstorm
