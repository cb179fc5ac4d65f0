#pragma once

#include <string>
#include <string_view>

#include "platform/store/IntSetting.h"

namespace henstorm {

/// A family of int settings whose keys are a prefix followed by a number in decimal digits without
/// leading zeros ("HighScore_" + level), declared once like an `IntSetting`. Building a key allocates:
/// for screens and payouts, not for every frame. Main thread.
struct IntSettingFamily {
    std::string_view prefix;
    int defaultValue = 0;
    int min = INT_MIN;
    int max = INT_MAX;
    std::string_view writtenBy;

    /// The key of member `number`.
    std::string KeyOf(int number) const { return std::string(prefix) + std::to_string(number); }
    /// Member `number`'s stored value, read as `IntSetting::Read` does.
    int Read(const SettingsStore& store, int number) const { return Member(KeyOf(number)).Read(store); }
    /// Stores `value`, brought into [min, max], under member `number`; returns what was stored.
    int Write(SettingsStore& store, int number, int value) const {
        return Member(KeyOf(number)).Write(store, value);
    }

private:
    IntSetting Member(std::string_view key) const { return {key, defaultValue, min, max, writtenBy}; }
};

}  // namespace henstorm
