// Expanding a line into its dated flows: the frequency steps, month ends, missing days, the
// semimonthly pairs, and the lines that cannot be expanded.
#include "appj_test_support.h"

#include <string>
#include <vector>

namespace ravelle::appj::testing {
namespace {

FlowLine series(CalendarDate first, int count, const char* frequency,
                std::optional<int> secondDay = std::nullopt) {
    FlowLine line = Payment(first, 100.0, count, UnitPeriodNamed(frequency));
    line.secondDay = secondDay;
    return line;
}

std::string datesOf(const Outcome<std::vector<ScheduledFlow>>& outcome) {
    if (const Refusal* refusal = std::get_if<Refusal>(&outcome)) {
        return "refused: " + refusal->message;
    }
    std::string text;
    for (const ScheduledFlow& flow : std::get<std::vector<ScheduledFlow>>(outcome)) {
        text += (text.empty() ? "" : ", ") + FormatShortMonthDate(flow.date.ToCalendarDate()) +
                "/" + std::to_string(flow.monthDay);
    }
    return text;
}

TEST(FlowLines, SeriesDatesWithTheDayOfMonthTheyKeep) {
    struct Case {
        const char* what;
        FlowLine line;
        const char* expected; // date/day of the month kept (31: month ends)
    };
    const Case cases[] = {
        {"one payment", Payment(Day(2026, 3, 1), 500.0), "Mar-01-2026/1"},
        {"monthly keeps the day", series(Day(2026, 1, 10), 3, "monthly"),
         "Jan-10-2026/10, Feb-10-2026/10, Mar-10-2026/10"},
        {"a first date on a month's last day stays on month ends",
         series(Day(2026, 1, 31), 4, "monthly"),
         "Jan-31-2026/31, Feb-28-2026/31, Mar-31-2026/31, Apr-30-2026/31"},
        {"February 28 is a month end too", series(Day(2026, 2, 28), 3, "monthly"),
         "Feb-28-2026/31, Mar-31-2026/31, Apr-30-2026/31"},
        {"the 30th: a missing day is the month's last, the day comes back",
         series(Day(2026, 1, 30), 3, "monthly"), "Jan-30-2026/30, Feb-28-2026/30, Mar-30-2026/30"},
        {"the 29th in a leap year", series(Day(2024, 1, 29), 3, "monthly"),
         "Jan-29-2024/29, Feb-29-2024/29, Mar-29-2024/29"},
        {"quarterly from a month end", series(Day(2026, 11, 30), 3, "quarterly"),
         "Nov-30-2026/31, Feb-28-2027/31, May-31-2027/31"},
        {"every two months", series(Day(2026, 12, 15), 2, "every-two-months"),
         "Dec-15-2026/15, Feb-15-2027/15"},
        {"every six months", series(Day(2026, 8, 29), 2, "every-six-months"),
         "Aug-29-2026/29, Feb-28-2027/29"},
        {"annually from February 29", series(Day(2024, 2, 29), 5, "annually"),
         "Feb-29-2024/31, Feb-28-2025/31, Feb-28-2026/31, Feb-28-2027/31, Feb-29-2028/31"},
        {"weekly", series(Day(2026, 12, 24), 3, "weekly"),
         "Dec-24-2026/24, Dec-31-2026/31, Jan-07-2027/7"},
        {"every two weeks", series(Day(2026, 1, 1), 3, "every-two-weeks"),
         "Jan-01-2026/1, Jan-15-2026/15, Jan-29-2026/29"},
        {"every four weeks", series(Day(2026, 1, 1), 2, "every-four-weeks"),
         "Jan-01-2026/1, Jan-29-2026/29"},
        {"semimonthly: the second payment 15 days after the first",
         series(Day(2026, 1, 1), 4, "semimonthly"),
         "Jan-01-2026/1, Jan-16-2026/16, Feb-01-2026/1, Feb-16-2026/16"},
        {"semimonthly: a second day that starts on a month end stays there",
         series(Day(2026, 1, 16), 5, "semimonthly"),
         "Jan-16-2026/16, Jan-31-2026/31, Feb-16-2026/16, Feb-28-2026/31, Mar-16-2026/16"},
        {"semimonthly on the 15th and the 30th", series(Day(2026, 1, 15), 6, "semimonthly", 30),
         "Jan-15-2026/15, Jan-30-2026/30, Feb-15-2026/15, Feb-28-2026/30, Mar-15-2026/15, "
         "Mar-30-2026/30"},
        {"semimonthly with the second day in the next month",
         series(Day(2026, 1, 20), 4, "semimonthly", 5),
         "Jan-20-2026/20, Feb-05-2026/5, Feb-20-2026/20, Mar-05-2026/5"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(datesOf(ExpandLine(c.line, 0)), c.expected) << c.what;
    }
}

TEST(FlowLines, LinesThatCannotBeExpanded) {
    FlowLine noFrequency = Payment(Day(2026, 1, 10), 100.0, 3);
    FlowLine zeroCount = series(Day(2026, 1, 10), 0, "monthly");
    FlowLine tooMany = series(Day(2026, 1, 10), kMaxFlows + 1, "weekly");
    FlowLine secondDayOnMonthly = series(Day(2026, 1, 10), 2, "monthly", 25);
    FlowLine secondDayTooLate = series(Day(2026, 1, 10), 2, "semimonthly", 32);
    FlowLine secondDaySame = series(Day(2026, 1, 10), 2, "semimonthly", 10);
    FlowLine pastTheCalendar = series(Day(9999, 6, 1), 12, "monthly");
    FlowLine noDate = Payment(CalendarDate{}, 100.0);
    struct Case {
        const FlowLine& line;
        const char* message;
    };
    const Case cases[] = {
        {noFrequency, "The payment of January 10, 2026 is repeated 3 times but has no frequency."},
        {zeroCount, "The payment of January 10, 2026 must be repeated from 1 to 10000 times."},
        {tooMany, "The payment of January 10, 2026 must be repeated from 1 to 10000 times."},
        {secondDayOnMonthly, "The payment of January 10, 2026 has a second day, which only a "
                             "semimonthly series has."},
        {secondDayTooLate, "The payment of January 10, 2026 has a second day that is not a day of "
                           "the month (1 to 31)."},
        {secondDaySame, "The payment of January 10, 2026 has a second day equal to the day of its "
                        "first date; a semimonthly series needs two different days."},
        {pastTheCalendar, "The payment of June 1, 9999 runs past the year 9999."},
        {noDate, "The payment has no date."},
    };
    for (const Case& c : cases) {
        const Outcome<std::vector<ScheduledFlow>> outcome = ExpandLine(c.line, 7);
        ASSERT_TRUE(std::holds_alternative<Refusal>(outcome)) << c.message;
        EXPECT_EQ(std::get<Refusal>(outcome).message, c.message);
        EXPECT_EQ(std::get<Refusal>(outcome).line, 7u) << c.message;
    }
}

} // namespace
} // namespace ravelle::appj::testing
