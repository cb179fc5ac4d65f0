#pragma once

#include <algorithm>
#include <climits>
#include <string_view>

#include "platform/store/SettingsStore.h"

namespace henstorm {

/// An int of the settings store declared once: its key, the value an absent key reads as, the range a
/// value is kept in and who writes it. A stored value outside the range reads as the nearest end of it,
/// so a damaged or hand-edited file cannot lead a reader past what it handles. Declared `constexpr`;
/// the key text must outlive the declaration (a literal). Main thread, like the store.
struct IntSetting {
    std::string_view key;
    int defaultValue = 0;
    int min = INT_MIN;
    int max = INT_MAX;
    /// Who writes it (and who reads it, where that matters), for the reader of the declaration.
    std::string_view writtenBy;

    /// The stored value, brought into [min, max]; `defaultValue` when the key holds no int.
    int Read(const SettingsStore& store) const { return Read(store, defaultValue); }
    /// The stored value, or the caller's `fallback` when the key holds no int, brought into [min, max].
    int Read(const SettingsStore& store, int fallback) const {
        return std::clamp(store.GetInt(key, fallback), min, max);
    }
    /// Stores `value`, brought into [min, max]; returns what was stored.
    int Write(SettingsStore& store, int value) const {
        const int kept = std::clamp(value, min, max);
        store.SetInt(key, kept);
        return kept;
    }
};

}  // namespace henstorm
