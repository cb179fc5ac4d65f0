/*
 * Checks which seasonal event, if any, a calendar day belongs to. One table pairs dates with one
 * of three settings objects and the expected event, and a loop puts each row through
 * SeasonCalendar::EventOn. The dates sit at window edges and where Christmas and New Year come
 * close.
 */
#include <gtest/gtest.h>

#include "framework/core/SeasonCalendar.h"

namespace henstorm::test {
namespace {

TEST(SeasonCalendarTest, WindowsAroundTheirDaysAcrossTheNewYear) {
    OrrinScriptableObject defaults;
    OrrinScriptableObject shortNewYear;
    // Christmas is not listed here, yet 28 December must still give Noel: an event left out of the
    // list keeps a window.
    shortNewYear.SeasonDataGames = {{EEventSeasonGame::HappyNewYear, 3, 3}};
    OrrinScriptableObject longChristmas;
    // 31 December is 6 days after Christmas and 1 day before New Year, so both windows cover it
    // and Noel must win.
    longChristmas.SeasonDataGames = {{EEventSeasonGame::Noel, 5, 7}, {EEventSeasonGame::HappyNewYear, 3, 3}};
    struct Case {
        CalendarDate day;
        const OrrinScriptableObject* settings;
        EEventSeasonGame expected;
    };
    const Case cases[] = {
        {{2026, 10, 26}, &defaults, EEventSeasonGame::Halloween},  // d = -4
        {{2026, 11, 4}, &defaults, EEventSeasonGame::Halloween},   // d = 5
        {{2026, 11, 5}, &defaults, EEventSeasonGame::None},        // d = 6
        {{2026, 12, 20}, &defaults, EEventSeasonGame::Noel},       // d = -5
        {{2026, 12, 19}, &defaults, EEventSeasonGame::None},
        {{2026, 12, 31}, &shortNewYear, EEventSeasonGame::HappyNewYear},  // d = -1
        {{2026, 12, 31}, &longChristmas, EEventSeasonGame::Noel},         // Christmas still runs
        {{2026, 12, 28}, &shortNewYear, EEventSeasonGame::Noel},  // still in Christmas's window
        {{2027, 1, 1},
         &shortNewYear,
         EEventSeasonGame::None},  // the window is around 1 January of *next* year
        {{2024, 12, 31}, &shortNewYear, EEventSeasonGame::HappyNewYear},  // leap year: d = -1
    };
    for (const Case& c : cases)
        EXPECT_EQ(SeasonCalendar::EventOn(c.day, *c.settings), c.expected)
            << c.day.year << "-" << c.day.month << "-" << c.day.day;
}

}  // namespace
}  // namespace henstorm::test
