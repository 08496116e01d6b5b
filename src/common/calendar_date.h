// Calendar dates: a day without time of day, or none, with signed whole-day differences and the
// month-day-year texts that the screens and the reports write.
#pragma once

#include <chrono>
#include <cstdint>
#include <string>

namespace ravelle {

// A day of the proleptic Gregorian calendar, or none. A default-constructed date is none; a
// date built from a day that does not exist (February 30, month 13) is none as well.
class CalendarDate {
public:
    CalendarDate() = default;
    explicit CalendarDate(std::chrono::year_month_day ymd);
    explicit CalendarDate(std::chrono::sys_days day);

    // The day `day` of month `month` (1 to 12) of `year`, or none when there is no such day.
    static CalendarDate FromYmd(int year, int month, int day);

    bool isNone() const { return !hasDay_; }
    bool hasDay() const { return hasDay_; }

    // The parts of the day; 0 for none.
    int year() const;
    int month() const;
    int day() const;

    // The day itself. Throws Failure 5 "Invalid procedure call or argument" for none.
    std::chrono::year_month_day ymd() const;
    std::chrono::sys_days sysDays() const;

    // The same month and day `years` later (earlier when negative); February 29 becomes
    // February 28 in a year that has no leap day. None stays none.
    CalendarDate addYears(int years) const;

    friend bool operator==(const CalendarDate&, const CalendarDate&) = default;

private:
    std::chrono::sys_days day_{};
    bool hasDay_ = false;
};

// Signed whole days from `from` to `to` (`to` minus `from`): positive when `to` is later.
// Throws Failure 5 "Invalid procedure call or argument" when either date is none.
std::int32_t DaysBetween(const CalendarDate& from, const CalendarDate& to);

// "mm-dd-yyyy": two-digit month, two-digit day, four-digit year (01-16-1999). None gives "".
std::string FormatMmDdYyyy(const CalendarDate& date);

// " mmm-dd-yyyy": a leading blank, the three-letter English month with a capital initial, the
// two-digit day and the four-digit year ( Jan-16-1999). None gives "".
std::string FormatDisplayDate(const CalendarDate& date);

// "mmm-dd-yyyy": the display form without its leading blank (Jan-16-1999). None gives "".
std::string FormatShortMonthDate(const CalendarDate& date);

// "mmmm d, yyyy": the full English month, the day without a leading zero, a comma, a blank and
// the four-digit year (March 10, 2002). None gives "".
std::string FormatLongDate(const CalendarDate& date);

// The English month name, full ("January") or as its first three letters ("Jan"), for month 1
// to 12; "" for any other number.
std::string MonthName(int month);
std::string MonthAbbreviation(int month);

// Today's date by the system clock, in local time.
CalendarDate TodayFromClock();

} // namespace ravelle
