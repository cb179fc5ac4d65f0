/*
 * Tests today's distance to each event day in turn and returns the first match, so where windows
 * overlap Halloween comes before Christmas and Christmas before the new year.
 */
#include "framework/core/SeasonCalendar.h"

#include <cstdlib>
#include <string>

#include "platform/engine/Log.h"

namespace henstorm {
namespace {

// Negative values are days before the event and both ends count: before 5 and after 2 accept -5 to
// 2.
bool Within(int daysFromEvent, int before, int after) {
    return -before <= daysFromEvent && daysFromEvent <= after;
}

}  // namespace

EEventSeasonGame SeasonCalendar::EventOn(const CalendarDate& today, const OrrinScriptableObject& settings) {
    const int halloween = CalendarDate::DaysBetween({today.year, 10, 30}, today);
    Log::Info("day day day: " + std::to_string(std::abs(halloween)));
    if (std::abs(halloween) <= 5) return EEventSeasonGame::Halloween;

    int before = 5, after = 5;
    if (const auto* noel = settings.GetSeasonComponent(EEventSeasonGame::Noel))
        before = noel->DayBefore, after = noel->DayAfter;
    if (Within(CalendarDate::DaysBetween({today.year, 12, 25}, today), before, after))
        return EEventSeasonGame::Noel;

    if (const auto* newYear = settings.GetSeasonComponent(EEventSeasonGame::HappyNewYear))
        before = newYear->DayBefore, after = newYear->DayAfter;
    // With both windows at 5 days, 28 December is still Christmas (3 days after), while 31
    // December is 6 days past it and 1 day before the new year.
    if (Within(CalendarDate::DaysBetween({today.year + 1, 1, 1}, today), before, after))
        return EEventSeasonGame::HappyNewYear;
    return EEventSeasonGame::None;
}

}  // namespace henstorm
