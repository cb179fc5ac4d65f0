#pragma once

namespace henstorm {

/// The seasonal events of the calendar.
enum class EEventSeasonGame {
    None = -1,
    Noel = 0,
    Halloween = 1,
    HappyNewYear = 2,
    LunarNewYear = 3,
    MidAutumnFestival = 4
};

}  // namespace henstorm
