#pragma once

#include "platform/window/WindowPlacement.h"

namespace henstorm {

class SettingsStore;

/// The player's last window size and place, kept in the settings store between runs.
class WindowMemory {
public:
    /// The remembered placement; `placed` false and no size when there is none (or it is unusable).
    static WindowPlacement Recall(const SettingsStore& settings);
    /// Keeps `placement` for the next run (committed with the store's next save).
    static void Remember(SettingsStore& settings, const WindowPlacement& placement);
};

}  // namespace henstorm
