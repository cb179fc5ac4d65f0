#pragma once

#include "framework/core/CalendarDate.h"
#include "framework/core/EEventSeasonGame.h"
#include "framework/core/OrrinScriptableObject.h"

namespace henstorm {

/// Which seasonal event a day falls in: Halloween within 5 days of 30 October; Christmas within the
/// `Noel` window around 25 December; the new year within the `HappyNewYear` window (the `Noel` one when
/// there is none) around 1 January of the next year, so late December can be a new-year day. Windows
/// default to 5 days either side. Lunar New Year and Mid-Autumn are never produced.
class SeasonCalendar {
public:
    static EEventSeasonGame EventOn(const CalendarDate& today, const OrrinScriptableObject& settings);
};

}  // namespace henstorm
