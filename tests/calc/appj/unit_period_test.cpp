// Unit-periods: their names and unit-periods per year, the month steps of (b)(3)(iv), and the
// counting of whole unit-periods and the fraction between two dates, 12 CFR 1026, Appendix J
// (b)(5).
#include "appj_test_support.h"

#include <ostream>
#include <string_view>

namespace ravelle::appj::testing {
namespace {

TEST(UnitPeriod, NamesAndUnitPeriodsPerYear) {
    struct Case {
        UnitPeriod unit;
        const char* name;
        double perYear;
    };
    const Case cases[] = {
        {UnitPeriod::Days(1), "daily", 365.0},           // (b)(5)(iv)
        {UnitPeriod::Days(10), "10 days", 36.5},         // a common period of 10 days
        {UnitPeriod::Weeks(1), "weekly", 52.0},          // (b)(5)(iv): 52 / weeks
        {UnitPeriod::Weeks(2), "every-two-weeks", 26.0}, //
        {UnitPeriod::Weeks(4), "every-four-weeks", 13.0},
        {UnitPeriod::Weeks(3), "3 weeks", 52.0 / 3.0},
        {UnitPeriod::Semimonth(), "semimonthly", 24.0},   // (b)(5)(iii)
        {UnitPeriod::Months(1), "monthly", 12.0},         // (b)(5)(ii)
        {UnitPeriod::Months(2), "every-two-months", 6.0}, // (b)(5)(iii): 12 / months
        {UnitPeriod::Months(3), "quarterly", 4.0},        //
        {UnitPeriod::Months(6), "every-six-months", 2.0}, //
        {UnitPeriod::Months(9), "9 months", 12.0 / 9.0},  // (b)(5)(vi)
        {UnitPeriod::Year(), "annually", 1.0},            // (b)(5)(v)
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.unit.Text(), c.name);
        EXPECT_DOUBLE_EQ(c.unit.PerYear(), c.perYear) << c.name;
        // The frequency words and "N days" read back; "3 weeks" and "9 months" are only shown.
        const bool readsBack = c.unit.kind == UnitKind::Days ||
                               std::string_view(c.name).find(' ') == std::string::npos;
        EXPECT_EQ(UnitPeriodNamed(c.name), readsBack ? std::optional(c.unit) : std::nullopt)
            << c.name;
    }
    for (const char* unknown : {"", "fortnightly", "0 days", "366 days", "12 days ", "x days"}) {
        EXPECT_FALSE(UnitPeriodNamed(unknown)) << '"' << unknown << '"';
    }
}

TEST(UnitPeriod, MonthStepsKeepTheDayOrTheMonthEnd) {
    struct Case {
        CalendarDate from;
        int months;
        int monthDay;
        CalendarDate expected;
    };
    const Case cases[] = {
        {Day(2026, 1, 10), 1, 10, Day(2026, 2, 10)},
        {Day(2026, 1, 31), 1, 31, Day(2026, 2, 28)},        // a missing day: the month's last
        {Day(2026, 1, 31), 2, 31, Day(2026, 3, 31)},        // from the first date, not step by step
        {Day(2024, 1, 30), 1, 30, Day(2024, 2, 29)},        // leap year
        {Day(2026, 2, 28), 1, kMonthEnd, Day(2026, 3, 31)}, // a series on month ends
        {Day(2026, 2, 28), 1, 28, Day(2026, 3, 28)},        // a series on the 28th
        {Day(2026, 2, 28), -1, 30, Day(2026, 1, 30)},       // "the 30th" in February, back
        {Day(2026, 3, 31), -1, 31, Day(2026, 2, 28)},
        {Day(2026, 1, 15), -13, 15, Day(2024, 12, 15)},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(FormatLongDate(AddMonths(c.from, c.months, c.monthDay)),
                  FormatLongDate(c.expected))
            << FormatLongDate(c.from) << " + " << c.months << " months on day " << c.monthDay;
    }
}

TEST(CivilDate, AgreesWithTheCalendarDayByDay) {
    // Every day of eight centuries, leap rules of 1700, 1800, 1900, 2000 and 2100 included.
    const CivilDate first = CivilDate::Of(Day(1600, 1, 1));
    const CivilDate last = CivilDate::Of(Day(2400, 12, 31));
    for (std::int64_t number = first.dayNumber; number <= last.dayNumber; ++number) {
        const CivilDate date = CivilDate::FromDayNumber(number);
        const CalendarDate calendar = date.ToCalendarDate();
        ASSERT_EQ(calendar.sysDays().time_since_epoch().count(), number)
            << date.year << "-" << date.month << "-" << date.day;
        ASSERT_EQ(CivilDate::Of(calendar).dayNumber, number);
        ASSERT_EQ(date.IsLastDayOfMonth(), IsLastDayOfMonth(calendar));
    }
}

struct CountCase {
    const char* rule;
    UnitPeriod unit;
    CalendarDate earlier;
    CalendarDate later;
    int laterMonthDay;
    std::int64_t whole;
    double fraction;
};

void PrintTo(const CountCase& c, std::ostream* out) {
    *out << c.rule;
}

class CountUnitPeriodsTest : public ::testing::TestWithParam<CountCase> {};

TEST_P(CountUnitPeriodsTest, WholeUnitPeriodsBackFromTheLaterDateAndTheFractionInFront) {
    const CountCase& c = GetParam();
    const UnitCount count = CountUnitPeriods(c.unit, c.earlier, c.later, c.laterMonthDay);
    EXPECT_EQ(count.whole, c.whole) << c.rule;
    EXPECT_DOUBLE_EQ(count.fraction, c.fraction) << c.rule;
}

INSTANTIATE_TEST_SUITE_P(
    AppendixJ, CountUnitPeriodsTest,
    ::testing::Values(
        // (b)(5)(ii) "the number of full unit-periods ... shall be the number of months measured
        // back from the later date. The remaining fraction ... the number of days measured
        // forward from the earlier date to the beginning of the first full unit-period, divided
        // by 30."
        CountCase{"month, a long first period: 4-20 back to 3-20 and 2-20, 10 days over 30",
                  UnitPeriod::Months(1), Day(1978, 2, 10), Day(1978, 4, 20), 20, 2, 10.0 / 30.0},
        CountCase{"month, regular", UnitPeriod::Months(1), Day(2026, 1, 10), Day(2026, 2, 10), 10,
                  1, 0.0},
        CountCase{"month, 31 days still over 30", UnitPeriod::Months(1), Day(2026, 1, 1),
                  Day(2026, 1, 31), 31, 0, 30.0 / 30.0},
        // (b)(3)(iv) "If a series of payments ... is scheduled for the last day of each month,
        // months shall be measured from the last day of the given month to the last day of
        // another month."
        CountCase{"month ends: Feb 28 back to Jan 31", UnitPeriod::Months(1), Day(2026, 1, 31),
                  Day(2026, 2, 28), kMonthEnd, 1, 0.0},
        CountCase{"the 28th of February on its own is not Jan 31", UnitPeriod::Months(1),
                  Day(2026, 1, 31), Day(2026, 2, 28), 28, 0, 28.0 / 30.0},
        CountCase{"month ends: Apr 30 back to Jan 31, 15 days in front", UnitPeriod::Months(1),
                  Day(2026, 1, 16), Day(2026, 4, 30), kMonthEnd, 3, 15.0 / 30.0},
        // "If payments ... are scheduled for the 29th or 30th of each month, the last day of
        // February shall be used when applicable."
        CountCase{"the 30th: Feb 28 back to Jan 30", UnitPeriod::Months(1), Day(2026, 1, 30),
                  Day(2026, 2, 28), 30, 1, 0.0},
        CountCase{"the 30th: Mar 30 back to Feb 28 and Jan 30", UnitPeriod::Months(1),
                  Day(2026, 1, 20), Day(2026, 3, 30), 30, 2, 10.0 / 30.0},
        // (b)(5)(iii) "the number of days ... shall be 30 times the number of full months
        // measured back from the later date, plus the number of remaining days ... divided by 15
        // in the case of a semimonthly unit-period or by the appropriate multiple of 30"
        CountCase{"semimonth, 15 days", UnitPeriod::Semimonth(), Day(2026, 1, 1), Day(2026, 1, 16),
                  16, 1, 0.0},
        CountCase{"semimonth, 1 month and 14 days: 44 over 15", UnitPeriod::Semimonth(),
                  Day(2026, 1, 1), Day(2026, 2, 15), 15, 2, 14.0 / 15.0},
        CountCase{"quarter: 4 months and 9 days, 129 over 90", UnitPeriod::Months(3),
                  Day(1978, 5, 23), Day(1978, 10, 1), 1, 1, 39.0 / 90.0},
        CountCase{"6 months: 13 months, 390 over 180", UnitPeriod::Months(6), Day(2026, 1, 10),
                  Day(2027, 2, 10), 10, 2, 30.0 / 180.0},
        // (b)(5)(iv) "dividing the number of days between the 2 given dates by the number of days
        // per unit-period"
        CountCase{"week: 32 days, 4 weeks and 4 days", UnitPeriod::Weeks(1), Day(1978, 3, 20),
                  Day(1978, 4, 21), 21, 4, 4.0 / 7.0},
        CountCase{"two weeks: 19 days", UnitPeriod::Weeks(2), Day(2026, 1, 1), Day(2026, 1, 20), 20,
                  1, 5.0 / 14.0},
        CountCase{"day: 31 days", UnitPeriod::Days(1), Day(2026, 1, 1), Day(2026, 2, 1), 1, 31,
                  0.0},
        CountCase{"the term of 255 days as the unit-period", UnitPeriod::Days(255), Day(1978, 1, 3),
                  Day(1978, 9, 15), 15, 1, 0.0},
        // (b)(5)(v) "the number of full years (each equal to 12 months) measured back from the
        // later date. The remaining fraction ... (A) The remaining number of months divided by 12
        // if the remaining interval is equal to a whole number of months, or (B) The remaining
        // number of days divided by 365"
        CountCase{"year: 2 whole years", UnitPeriod::Year(), Day(1978, 3, 1), Day(1980, 3, 1), 1, 2,
                  0.0},
        CountCase{"year: 2 years and 6 whole months", UnitPeriod::Year(), Day(2024, 1, 15),
                  Day(2026, 7, 15), 15, 2, 6.0 / 12.0},
        CountCase{"year: 2 years and 187 days", UnitPeriod::Year(), Day(2024, 1, 15),
                  Day(2026, 7, 20), 20, 2, 187.0 / 365.0}));

} // namespace
} // namespace ravelle::appj::testing
