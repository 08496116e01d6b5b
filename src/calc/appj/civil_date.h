// Dates as year, month and day together with their day number, so that the engine's month steps
// and day counts over thousands of flows need no conversion between the two at every step.
#pragma once

#include "common/calendar_date.h"

#include <compare>
#include <cstdint>

namespace ravelle::appj {

// The last day of the month as a day of the month in a schedule: 31.
inline constexpr int kMonthEnd = 31;

struct CivilDate {
    int year = 1970;
    int month = 1;
    int day = 1;
    std::int64_t dayNumber = 0; // days since January 1, 1970

    // `date` must have a day.
    static CivilDate Of(const CalendarDate& date);
    // `day` must exist in that month.
    static CivilDate FromYmd(int year, int month, int day);
    static CivilDate FromDayNumber(std::int64_t dayNumber);

    CalendarDate ToCalendarDate() const;
    bool IsLastDayOfMonth() const;

    friend bool operator==(const CivilDate& a, const CivilDate& b) {
        return a.dayNumber == b.dayNumber;
    }
    friend auto operator<=>(const CivilDate& a, const CivilDate& b) {
        return a.dayNumber <=> b.dayNumber;
    }
};

int DaysInMonth(int year, int month);

// The date `days` days after `date`.
inline CivilDate AddDays(const CivilDate& date, std::int64_t days) {
    return CivilDate::FromDayNumber(date.dayNumber + days);
}

inline std::int64_t DaysFrom(const CivilDate& earlier, const CivilDate& later) {
    return later.dayNumber - earlier.dayNumber;
}

// The date `months` months after `date` (before it when negative) on day `monthDay` of that
// month, or on its last day when it has no such day (kMonthEnd: always the last day).
CivilDate AddMonths(const CivilDate& date, int months, int monthDay);

} // namespace ravelle::appj
