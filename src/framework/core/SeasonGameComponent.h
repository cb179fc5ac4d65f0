#pragma once

#include "framework/core/EEventSeasonGame.h"

namespace henstorm {

/// One seasonal event window: from `DayBefore` days before the event's day to `DayAfter` days after it.
struct SeasonGameComponent {
    EEventSeasonGame Type = EEventSeasonGame::None;
    int DayBefore = 5;
    int DayAfter = 5;
};

}  // namespace henstorm
