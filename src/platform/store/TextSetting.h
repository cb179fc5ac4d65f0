#pragma once

#include <string>
#include <string_view>

#include "platform/store/SettingsStore.h"

namespace henstorm {

/// A text of the settings store declared once: its key, the text an absent key reads as and who writes
/// it. Declared `constexpr`; main thread, like the store.
struct TextSetting {
    std::string_view key;
    std::string_view defaultValue;
    std::string_view writtenBy;

    /// The stored text, or `defaultValue` when the key holds no text.
    std::string Read(const SettingsStore& store) const { return store.GetString(key, defaultValue); }
    void Write(SettingsStore& store, std::string_view value) const { store.SetString(key, value); }
};

}  // namespace henstorm
