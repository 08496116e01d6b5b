// The texts of a Rule of 78s result: the nine result boxes and the three column captions.
#include "calc/rule78/rule78_display.h"

#include <gtest/gtest.h>

#include <variant>

namespace ravelle::rule78 {
namespace {

CalendarDate D(int month, int day, int year) {
    return CalendarDate::FromYmd(year, month, day);
}

Rule78Result computed(const Rule78Input& input) {
    return std::get<Rule78Result>(ComputeRule78Refund(input));
}

TEST(Rule78Display, ResultBoxesInGridOrder) {
    const Rule78Result r = computed({.FinanceChargeAmount = 1500,
                                     .OtherCharge1Amount = 1234567.5,
                                     .OtherCharge2Amount = 0,
                                     .BeginDate = D(1, 15, 1999),
                                     .RefundDate = D(7, 20, 2000),
                                     .EndDate = D(1, 15, 2002)});
    const std::array<std::string, 9> expected = {
        "1,500.00", "1,234,567.50", ".00",  // Text2(0..2): the amounts
        "1,114.86", "917,583.95",   ".00",  // Text2(3..5): earned
        "385.14",   "316,983.55",   ".00"}; // Text2(6..8): refunds
    EXPECT_EQ(ResultBoxTexts(r), expected);
}

TEST(Rule78Display, ColumnCaptionsCarryTheMonthCounts) {
    struct Case {
        Rule78Rounding mode;
        CalendarDate refund;
        std::array<std::string, 3> captions;
    };
    const Case cases[] = {
        {Rule78Rounding::RoundUpIfHalf,
         D(7, 20, 2000),
         {"Amount of charge for\r\n36 months", "Amount\r\nearned for\r\n18 months",
          "Refund\r\ndue for\r\n18 months"}},
        {Rule78Rounding::AlwaysRoundUp,
         D(1, 10, 2002),
         {"Amount of charge for\r\n36 months", "Amount\r\nearned for\r\n37 months",
          "Refund\r\ndue for\r\n-1 months"}},
    };
    for (const Case& c : cases) {
        const Rule78Result r = computed({.FinanceChargeAmount = 1500,
                                         .BeginDate = D(1, 15, 1999),
                                         .RefundDate = c.refund,
                                         .EndDate = D(1, 15, 2002),
                                         .RoundingMode = c.mode});
        EXPECT_EQ(ColumnCaptions(r), c.captions);
    }
}

TEST(Rule78Display, ChargeSplitsFollowTheRows) {
    const Rule78Result r = computed({.FinanceChargeAmount = 1,
                                     .OtherCharge1Amount = 2,
                                     .OtherCharge2Amount = 3,
                                     .BeginDate = D(1, 15, 1999),
                                     .RefundDate = D(7, 20, 2000),
                                     .EndDate = D(1, 15, 2002)});
    const auto splits = ChargeSplits(r);
    EXPECT_EQ(splits[0].Amount, 1);
    EXPECT_EQ(splits[1].Refund, r.OtherCharge1Refund);
    EXPECT_EQ(splits[2].Earned, r.OtherCharge2Earned);
    EXPECT_EQ(WholeNumberText(-3), "-3");
    EXPECT_EQ(WholeNumberText(32767), "32767");
}

} // namespace
} // namespace ravelle::rule78
