// Calendar dates on the standard library's civil calendar.
#include "common/calendar_date.h"

#include "common/failure.h"

#include <array>
#include <cstdio>
#include <ctime>

namespace ravelle {
namespace {

namespace chrono = std::chrono;

constexpr std::array<const char*, 12> kMonthNames = {
    "January", "February", "March",     "April",   "May",      "June",
    "July",    "August",   "September", "October", "November", "December"};

// The years std::chrono::year can hold; anything outside has no day.
constexpr int kMinYear = static_cast<int>(chrono::year::min());
constexpr int kMaxYear = static_cast<int>(chrono::year::max());

// A whole number with at least `width` digits, zeros in front ("07", "0099", "2002").
std::string padded(int number, int width) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%0*d", width, number);
    return buffer;
}

} // namespace

CalendarDate::CalendarDate(chrono::year_month_day ymd) {
    if (ymd.ok()) {
        day_ = chrono::sys_days{ymd};
        hasDay_ = true;
    }
}

CalendarDate::CalendarDate(chrono::sys_days day)
    : day_(day), hasDay_(chrono::year_month_day{day}.ok()) {}

CalendarDate CalendarDate::FromYmd(int yearNumber, int monthNumber, int dayNumber) {
    if (yearNumber < kMinYear || yearNumber > kMaxYear || monthNumber < 1 || monthNumber > 12 ||
        dayNumber < 1 || dayNumber > 31) {
        return {};
    }
    return CalendarDate{chrono::year_month_day{chrono::year{yearNumber},
                                               chrono::month{static_cast<unsigned>(monthNumber)},
                                               chrono::day{static_cast<unsigned>(dayNumber)}}};
}

int CalendarDate::year() const {
    return hasDay_ ? static_cast<int>(ymd().year()) : 0;
}

int CalendarDate::month() const {
    return hasDay_ ? static_cast<int>(static_cast<unsigned>(ymd().month())) : 0;
}

int CalendarDate::day() const {
    return hasDay_ ? static_cast<int>(static_cast<unsigned>(ymd().day())) : 0;
}

chrono::year_month_day CalendarDate::ymd() const {
    if (!hasDay_) {
        throw failure::invalidCall();
    }
    return chrono::year_month_day{day_};
}

chrono::sys_days CalendarDate::sysDays() const {
    if (!hasDay_) {
        throw failure::invalidCall();
    }
    return day_;
}

CalendarDate CalendarDate::addYears(int years) const {
    if (!hasDay_) {
        return {};
    }
    const chrono::year_month_day from = ymd();
    const int target = static_cast<int>(from.year()) + years;
    if (target < kMinYear || target > kMaxYear) {
        return {};
    }
    const chrono::year_month_day moved{chrono::year{target}, from.month(), from.day()};
    if (moved.ok()) {
        return CalendarDate{moved};
    }
    // Only February 29 can fail to exist in another year: take the last day of that February.
    return CalendarDate{chrono::year_month_day{
        chrono::year_month_day_last{chrono::year{target}, from.month() / std::chrono::last}}};
}

std::int32_t DaysBetween(const CalendarDate& from, const CalendarDate& to) {
    // The whole civil calendar spans fewer than 2^31 days, so the difference always fits.
    return static_cast<std::int32_t>((to.sysDays() - from.sysDays()).count());
}

std::string FormatMmDdYyyy(const CalendarDate& date) {
    if (date.isNone()) {
        return {};
    }
    return padded(date.month(), 2) + "-" + padded(date.day(), 2) + "-" + padded(date.year(), 4);
}

std::string FormatDisplayDate(const CalendarDate& date) {
    if (date.isNone()) {
        return {};
    }
    std::string text = " ";
    text += FormatShortMonthDate(date);
    return text;
}

std::string FormatShortMonthDate(const CalendarDate& date) {
    if (date.isNone()) {
        return {};
    }
    return MonthAbbreviation(date.month()) + "-" + padded(date.day(), 2) + "-" +
           padded(date.year(), 4);
}

std::string FormatLongDate(const CalendarDate& date) {
    if (date.isNone()) {
        return {};
    }
    return MonthName(date.month()) + " " + std::to_string(date.day()) + ", " +
           padded(date.year(), 4);
}

std::string MonthName(int month) {
    if (month < 1 || month > 12) {
        return {};
    }
    return kMonthNames[static_cast<std::size_t>(month - 1)];
}

std::string MonthAbbreviation(int month) {
    return MonthName(month).substr(0, 3);
}

CalendarDate TodayFromClock() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    if (localtime_r(&now, &local) == nullptr) {
        // Without a local time zone the clock's own day is the best answer there is.
        return CalendarDate{
            std::chrono::floor<std::chrono::days>(std::chrono::system_clock::now())};
    }
    return CalendarDate::FromYmd(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday);
}

} // namespace ravelle
