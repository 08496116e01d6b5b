// Dates with their day numbers, on the proleptic Gregorian calendar.
#include "calc/appj/civil_date.h"

#include <algorithm>
#include <chrono>

namespace ravelle::appj {
namespace {

// Days since January 1, 1970 of a day of the proleptic Gregorian calendar: the year is counted
// from March, so that the leap day ends it, in eras of 400 years (146,097 days).
std::int64_t dayNumberOf(int year, int month, int day) {
    const std::int64_t y = static_cast<std::int64_t>(year) - (month <= 2 ? 1 : 0);
    const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
    const std::int64_t yearOfEra = y - era * 400;
    const std::int64_t dayOfYear = (153 * (month + (month > 2 ? -3 : 9)) + 2) / 5 + day - 1;
    const std::int64_t dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
    return era * 146097 + dayOfEra - 719468;
}

bool isLeapYear(int year) {
    return year % 4 == 0 && (year % 100 != 0 || year % 400 == 0);
}

} // namespace

int DaysInMonth(int year, int month) {
    constexpr int kDays[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return month == 2 && isLeapYear(year) ? 29 : kDays[month - 1];
}

CivilDate CivilDate::Of(const CalendarDate& date) {
    const std::chrono::year_month_day ymd = date.ymd();
    return {static_cast<int>(ymd.year()), static_cast<int>(static_cast<unsigned>(ymd.month())),
            static_cast<int>(static_cast<unsigned>(ymd.day())),
            date.sysDays().time_since_epoch().count()};
}

CivilDate CivilDate::FromYmd(int year, int month, int day) {
    return {year, month, day, dayNumberOf(year, month, day)};
}

CivilDate CivilDate::FromDayNumber(std::int64_t dayNumber) {
    // The inverse of dayNumberOf, in the same March-based eras.
    const std::int64_t z = dayNumber + 719468;
    const std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const std::int64_t dayOfEra = z - era * 146097;
    const std::int64_t yearOfEra =
        (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
    const std::int64_t dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
    const std::int64_t monthFromMarch = (5 * dayOfYear + 2) / 153;
    const int day = static_cast<int>(dayOfYear - (153 * monthFromMarch + 2) / 5 + 1);
    const int month =
        static_cast<int>(monthFromMarch < 10 ? monthFromMarch + 3 : monthFromMarch - 9);
    const int year = static_cast<int>(yearOfEra + era * 400 + (month <= 2 ? 1 : 0));
    return {year, month, day, dayNumber};
}

CalendarDate CivilDate::ToCalendarDate() const {
    return CalendarDate::FromYmd(year, month, day);
}

bool CivilDate::IsLastDayOfMonth() const {
    return day == DaysInMonth(year, month);
}

CivilDate AddMonths(const CivilDate& date, int months, int monthDay) {
    const std::int64_t monthIndex =
        static_cast<std::int64_t>(date.year) * 12 + (date.month - 1) + months;
    const std::int64_t year = monthIndex >= 0 ? monthIndex / 12 : (monthIndex - 11) / 12;
    const int month = static_cast<int>(monthIndex - year * 12) + 1;
    const int lastDay = DaysInMonth(static_cast<int>(year), month);
    return CivilDate::FromYmd(static_cast<int>(year), month, std::clamp(monthDay, 1, lastDay));
}

} // namespace ravelle::appj
