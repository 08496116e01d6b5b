// The fixed texts of the Rule of 78s screen: the six help topics and the explanation of the
// rounding choice, which must describe what the two rounding modes really compute.
#include "calc/rule78/rule78_refund.h"
#include "screens/rule78/rule78_screen_texts.h"

#include <gtest/gtest.h>

#include <string>
#include <variant>

namespace ravelle::rule78 {
namespace {

TEST(HelpTopicText, TheSixTopicsWordForWord) {
    const char* expected[] = {
        "",
        "This may or may not be equal to the amount of the TIL finance charge.\r\n\r\n"
        "Under state law, some charges may not need to be rebated.  e.g. origination fees.\r\n\r\n"
        "For more, see our manual, Sec. 5.6.3.3.2.",
        "This entry is for other charges, such as credit insurance premiums, for which you wish "
        "to separately calculate a rebate.",
        "This is an additional entry for other charges, such as credit insurance premiums, for "
        "which you wish to separately calculate a rebate.",
        "This is the day on which interest began to be earned.  It is usually, but not always, "
        "the date the loan was created.",
        "This is the date on which the loan is prepaid, refinanced or declared to be in "
        "default.\r\n\r\nFor more, see our manual, Sec. 5.6.2.",
        "This is the date on which the final payment was scheduled to have been paid according "
        "to the original terms of the note.",
        "",
    };
    for (int topic = 0; topic <= 7; ++topic) {
        EXPECT_EQ(HelpTopicText(topic), expected[topic]) << "topic " << topic;
    }
    EXPECT_EQ(HelpTopicText(-1), "");
}

TEST(RoundingHelp, WordForWord) {
    EXPECT_STREQ(kRoundingHelpTitle, "Rounding to Determine Earned Months");
    EXPECT_STREQ(
        kRoundingHelpText,
        "\"Always round up\" rounds the number of \"earned\" months up whenever the pay-off "
        "month is not a full month, even when only one day of it has passed: one month is added "
        "before the months are rounded as \"Round up if >= .5\" rounds them, so 5.2 months count "
        "as 6 and 5.7 months as 7.  This reduces the refund.\r\n\r\n"
        "Rounding up has historically been the custom.\r\n\r\n"
        "Lending customs were set by lenders, however.  Rounding up only when the fractional "
        "pay-off month is 1/2 or more (\"Round up if >= .5\") is fairer to the borrower.\r\n\r\n"
        "Exception:  When the pay-off date is less than a month after the date on which the "
        "charges began to accrue, at least 1 month is counted as earned, whichever rounding you "
        "choose, so that the calculation never rests on zero earned months.\r\n\r\n"
        "The program counts the days between the dates and divides them by 30.41667 to get "
        "months.  This cannot be exact, because the calendar does not follow the earth and the "
        "moon exactly.\r\n\r\n"
        "For more, see our manual, Sec. 5.6.2.2.");
}

// The examples the rounding help gives are what the computation does: a pay-off month one day
// old or one day short of full counts whole in "Always round up", 5.2 months become 6 and 5.7
// become 7, and under a month earned is at least 1 in either mode (2 from 16 days on when always
// rounding up).
TEST(RoundingHelp, ItsExamplesHoldForTheComputation) {
    const CalendarDate begin = CalendarDate::FromYmd(2000, 1, 1);
    const CalendarDate end = CalendarDate::FromYmd(2010, 1, 1);
    auto earnedMonths = [&](int earnedDays, Rule78Rounding mode) {
        const CalendarDate refund{begin.sysDays() + std::chrono::days{earnedDays}};
        const Rule78Outcome outcome = ComputeRule78Refund(
            {.BeginDate = begin, .RefundDate = refund, .EndDate = end, .RoundingMode = mode});
        return std::get<Rule78Result>(outcome).EarnedMonths;
    };
    constexpr auto kHalfUp = Rule78Rounding::RoundUpIfHalf;
    constexpr auto kAlwaysUp = Rule78Rounding::AlwaysRoundUp;
    struct Case {
        int earnedDays; // raw months = days / 30.41667
        double halfUp;
        double alwaysUp;
    };
    const Case cases[] = {
        {153, 5, 6}, // 5.03: one day into the sixth month
        {158, 5, 6}, // 5.19
        {173, 6, 7}, // 5.69
        {182, 6, 7}, // 5.98: the sixth month all but complete
        {1, 1, 1},   {15, 1, 1}, {16, 1, 2}, {30, 1, 2},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(earnedMonths(c.earnedDays, kHalfUp), c.halfUp) << c.earnedDays << " days";
        EXPECT_EQ(earnedMonths(c.earnedDays, kAlwaysUp), c.alwaysUp) << c.earnedDays << " days";
    }
}

} // namespace
} // namespace ravelle::rule78
