// Calendar dates: which days exist, signed day differences and the month-day-year texts.
#include "common/calendar_date.h"

#include "common/failure.h"

#include <gtest/gtest.h>

namespace ravelle {
namespace {

TEST(CalendarDate, DefaultIsNoneAndWritesNothing) {
    const CalendarDate none;
    EXPECT_TRUE(none.isNone());
    EXPECT_EQ(none.year(), 0);
    EXPECT_EQ(FormatMmDdYyyy(none), "");
    EXPECT_EQ(FormatDisplayDate(none), "");
    EXPECT_EQ(FormatLongDate(none), "");
    EXPECT_TRUE(none.addYears(100).isNone());
    EXPECT_THROW(none.sysDays(), Failure);
}

struct DayCase {
    int year, month, day;
    bool exists;
};

TEST(CalendarDate, OnlyDaysOfTheCalendarExist) {
    const DayCase cases[] = {
        {1999, 1, 16, true},  {1999, 2, 28, true},  {1999, 2, 29, false}, {2000, 2, 29, true},
        {1900, 2, 29, false}, {2004, 2, 29, true},  {2100, 2, 29, false}, {2400, 2, 29, true},
        {1999, 2, 30, false}, {1999, 4, 31, false}, {1999, 12, 31, true}, {1999, 13, 1, false},
        {1999, 0, 1, false},  {1999, 1, 0, false},  {1999, 1, 32, false}, {1999, -1, 5, false},
        {40000, 1, 1, false},
    };
    for (const DayCase& c : cases) {
        const CalendarDate date = CalendarDate::FromYmd(c.year, c.month, c.day);
        EXPECT_EQ(date.hasDay(), c.exists) << c.month << "/" << c.day << "/" << c.year;
        if (c.exists) {
            EXPECT_EQ(date.year(), c.year);
            EXPECT_EQ(date.month(), c.month);
            EXPECT_EQ(date.day(), c.day);
        }
    }
}

TEST(CalendarDate, DayDifferencesAreSignedWholeDays) {
    const CalendarDate begin = CalendarDate::FromYmd(1999, 1, 15);
    const CalendarDate refund = CalendarDate::FromYmd(2000, 7, 20);
    const CalendarDate end = CalendarDate::FromYmd(2002, 1, 15);
    EXPECT_EQ(DaysBetween(begin, end), 1096);
    EXPECT_EQ(DaysBetween(begin, refund), 552);
    EXPECT_EQ(DaysBetween(refund, begin), -552);
    EXPECT_EQ(DaysBetween(end, end), 0);
    EXPECT_EQ(DaysBetween(CalendarDate::FromYmd(2000, 2, 28), CalendarDate::FromYmd(2000, 3, 1)),
              2);
    EXPECT_EQ(DaysBetween(CalendarDate::FromYmd(1900, 2, 28), CalendarDate::FromYmd(1900, 3, 1)),
              1);
    EXPECT_EQ(DaysBetween(CalendarDate::FromYmd(1000, 1, 1), CalendarDate::FromYmd(9999, 12, 31)),
              3287181);
    EXPECT_THROW(DaysBetween(CalendarDate{}, end), Failure);
}

TEST(CalendarDate, TextForms) {
    struct Case {
        CalendarDate date;
        const char* mmDdYyyy;
        const char* display;
        const char* longForm;
    };
    const Case cases[] = {
        {CalendarDate::FromYmd(1999, 1, 16), "01-16-1999", " Jan-16-1999", "January 16, 1999"},
        {CalendarDate::FromYmd(2002, 3, 10), "03-10-2002", " Mar-10-2002", "March 10, 2002"},
        {CalendarDate::FromYmd(2070, 9, 1), "09-01-2070", " Sep-01-2070", "September 1, 2070"},
        {CalendarDate::FromYmd(1000, 12, 31), "12-31-1000", " Dec-31-1000", "December 31, 1000"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(FormatMmDdYyyy(c.date), c.mmDdYyyy);
        EXPECT_EQ(FormatDisplayDate(c.date), c.display);
        EXPECT_EQ(FormatShortMonthDate(c.date), std::string(c.display).substr(1));
        EXPECT_EQ(FormatLongDate(c.date), c.longForm);
    }
    const char* abbreviations[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                   "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    for (int month = 1; month <= 12; ++month) {
        EXPECT_EQ(MonthAbbreviation(month), abbreviations[month - 1]);
        EXPECT_EQ(MonthName(month).substr(0, 3), abbreviations[month - 1]);
    }
    EXPECT_EQ(MonthName(0), "");
    EXPECT_EQ(MonthName(13), "");
}

TEST(CalendarDate, AddYearsKeepsMonthAndDay) {
    EXPECT_EQ(CalendarDate::FromYmd(1950, 1, 16).addYears(100), CalendarDate::FromYmd(2050, 1, 16));
    EXPECT_EQ(CalendarDate::FromYmd(1968, 2, 29).addYears(100), CalendarDate::FromYmd(2068, 2, 29));
    EXPECT_EQ(CalendarDate::FromYmd(2000, 2, 29).addYears(1), CalendarDate::FromYmd(2001, 2, 28));
    EXPECT_EQ(CalendarDate::FromYmd(2001, 3, 1).addYears(-1), CalendarDate::FromYmd(2000, 3, 1));
}

TEST(CalendarDate, TodayFromClockIsADay) {
    EXPECT_TRUE(TodayFromClock().hasDay());
}

} // namespace
} // namespace ravelle
