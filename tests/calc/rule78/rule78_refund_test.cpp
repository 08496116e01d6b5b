// The Rule of 78s computation: worked cases to the cent, the date checks and their order, the
// month boundaries, and invariants over a sweep of dates and both rounding modes.
#include "calc/rule78/rule78_display.h"
#include "calc/rule78/rule78_refund.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <string>
#include <variant>
#include <vector>

namespace ravelle::rule78 {
namespace {

CalendarDate D(int month, int day, int year) {
    return CalendarDate::FromYmd(year, month, day);
}

constexpr Rule78Rounding kHalfUp = Rule78Rounding::RoundUpIfHalf;
constexpr Rule78Rounding kAlwaysUp = Rule78Rounding::AlwaysRoundUp;

Rule78Result computed(const Rule78Input& input) {
    const Rule78Outcome outcome = ComputeRule78Refund(input);
    if (const auto* rejection = std::get_if<Rule78Rejection>(&outcome)) {
        ADD_FAILURE() << "rejected: " << rejection->Message;
        return {};
    }
    return std::get<Rule78Result>(outcome);
}

struct WorkedCase {
    const char* name;
    Rule78Input input;
    int loanDays, earnedDays, refundDays;
    double loanMonths, earnedMonths, refundMonths;
    int numerator, denominator;
    const char* fraction;
    const char* financeEarned;
    const char* financeRefund;
};

TEST(ComputeRule78Refund, WorkedCasesToTheCent) {
    const WorkedCase cases[] = {
        {"1999-2002 half up",
         {.FinanceChargeAmount = 1500,
          .BeginDate = D(1, 15, 1999),
          .RefundDate = D(7, 20, 2000),
          .EndDate = D(1, 15, 2002),
          .RoundingMode = kHalfUp},
         1096,
         552,
         544,
         36,
         18,
         18,
         171,
         666,
         ".2568",
         "1,114.86",
         "385.14"},
        {"1999-2002 always up",
         {.FinanceChargeAmount = 1500,
          .BeginDate = D(1, 15, 1999),
          .RefundDate = D(7, 20, 2000),
          .EndDate = D(1, 15, 2002),
          .RoundingMode = kAlwaysUp},
         1096,
         552,
         544,
         36,
         19,
         17,
         153,
         666,
         ".2297",
         "1,155.41",
         "344.59"},
        {"19 days earned, half up",
         {.FinanceChargeAmount = 1000,
          .BeginDate = D(1, 1, 2000),
          .RefundDate = D(1, 20, 2000),
          .EndDate = D(1, 1, 2001),
          .RoundingMode = kHalfUp},
         366,
         19,
         347,
         12,
         1,
         11,
         66,
         78,
         ".8462",
         "153.85",
         "846.15"},
        {"19 days earned, always up",
         {.FinanceChargeAmount = 1000,
          .BeginDate = D(1, 1, 2000),
          .RefundDate = D(1, 20, 2000),
          .EndDate = D(1, 1, 2001),
          .RoundingMode = kAlwaysUp},
         366,
         19,
         347,
         12,
         2,
         10,
         55,
         78,
         ".7051",
         "294.87",
         "705.13"},
        {"shortest loan: 20 days",
         {.FinanceChargeAmount = 10,
          .BeginDate = D(3, 1, 2001),
          .RefundDate = D(3, 2, 2001),
          .EndDate = D(3, 21, 2001),
          .RoundingMode = kHalfUp},
         20,
         1,
         19,
         1,
         1,
         0,
         0,
         1,
         ".",
         "10.00",
         ".00"},
        {"near the end: 0 refund months",
         {.FinanceChargeAmount = 1200,
          .BeginDate = D(1, 1, 2000),
          .RefundDate = D(12, 20, 2000),
          .EndDate = D(1, 1, 2001),
          .RoundingMode = kHalfUp},
         366,
         354,
         12,
         12,
         12,
         0,
         0,
         78,
         ".",
         "1,200.00",
         ".00"},
        {"near the end, always up: -1 refund months",
         {.FinanceChargeAmount = 1200,
          .BeginDate = D(1, 1, 2000),
          .RefundDate = D(12, 20, 2000),
          .EndDate = D(1, 1, 2001),
          .RoundingMode = kAlwaysUp},
         366,
         354,
         12,
         12,
         13,
         -1,
         0,
         78,
         ".",
         "1,200.00",
         ".00"},
        {"leap day inside the period",
         {.FinanceChargeAmount = 2400,
          .BeginDate = D(2, 28, 2004),
          .RefundDate = D(3, 1, 2004),
          .EndDate = D(2, 28, 2006),
          .RoundingMode = kHalfUp},
         731,
         2,
         729,
         24,
         1,
         23,
         276,
         300,
         ".92",
         "192.00",
         "2,208.00"},
    };
    for (const WorkedCase& c : cases) {
        SCOPED_TRACE(c.name);
        const Rule78Result r = computed(c.input);
        EXPECT_EQ(r.LoanDays, c.loanDays);
        EXPECT_EQ(r.EarnedDays, c.earnedDays);
        EXPECT_EQ(r.RefundDays, c.refundDays);
        EXPECT_EQ(r.LoanMonths, c.loanMonths);
        EXPECT_EQ(r.EarnedMonths, c.earnedMonths);
        EXPECT_EQ(r.RefundMonths, c.refundMonths);
        EXPECT_EQ(r.RefundDigitSum, c.numerator);
        EXPECT_EQ(r.LoanDigitSum, c.denominator);
        EXPECT_EQ(FractionText(r), c.fraction);
        const auto boxes = ResultBoxTexts(r);
        EXPECT_EQ(boxes[3], c.financeEarned);
        EXPECT_EQ(boxes[6], c.financeRefund);
    }
}

TEST(ComputeRule78Refund, RefundIsInCentsAndEarnedIsTheRest) {
    const Rule78Result r = computed({.FinanceChargeAmount = 1500,
                                     .OtherCharge1Amount = 100,
                                     .BeginDate = D(1, 15, 1999),
                                     .RefundDate = D(7, 20, 2000),
                                     .EndDate = D(1, 15, 2002)});
    EXPECT_DOUBLE_EQ(r.Fraction, 171.0 / 666.0);
    EXPECT_DOUBLE_EQ(r.FinanceChargeRefund, 385.14); // 385.135135...
    EXPECT_DOUBLE_EQ(r.FinanceChargeEarned, 1500 - 385.14);
    EXPECT_DOUBLE_EQ(r.OtherCharge1Refund, 25.68); // 25.675675...
    EXPECT_DOUBLE_EQ(r.OtherCharge1Earned, 100 - 25.68);
    EXPECT_EQ(r.OtherCharge2Refund, 0.0);
    EXPECT_EQ(r.OtherCharge2Earned, 0.0);
}

// A shown amount ("1,114.86", ".50") in whole cents.
std::int64_t shownCents(const std::string& text) {
    std::string digits;
    for (char c : text) {
        if (c != ',' && c != '.') {
            digits += c;
        }
    }
    return digits.empty() ? 0 : std::stoll(digits);
}

// Where the refund's third decimal is a 5, rounding the earned part and the refund each on
// its own would show a cent more than the charge: 123.45 split in halves showed 61.73 twice.
TEST(ComputeRule78Refund, ShownEarnedAndRefundAddUpToTheCharge) {
    const Rule78Result halves = computed({.FinanceChargeAmount = 123.45,
                                          .BeginDate = D(1, 1, 2000),
                                          .RefundDate = D(2, 1, 2000),
                                          .EndDate = D(4, 1, 2000)});
    EXPECT_EQ(FractionText(halves), ".5");
    const auto halvesBoxes = ResultBoxTexts(halves);
    EXPECT_EQ(halvesBoxes[3], "61.72");
    EXPECT_EQ(halvesBoxes[6], "61.73");

    // Charges of whole cents up to $200 and some larger ones, over loans whose fractions
    // have many denominators, in both rounding modes.
    std::vector<double> charges;
    for (int cents = 1; cents <= 20000; cents += 29) {
        charges.push_back(cents / 100.0);
    }
    for (double large : {1234.55, 99999.99, 1234567.85}) {
        charges.push_back(large);
    }
    int mismatches = 0;
    for (int loanMonths : {3, 7, 12, 36}) {
        const CalendarDate begin = D(1, 1, 2000);
        const CalendarDate end{begin.sysDays() +
                               std::chrono::days{std::lround(loanMonths * DaysPerMonth)}};
        for (int earnedDays = 31; earnedDays < loanMonths * 30; earnedDays += 61) {
            const CalendarDate refund{begin.sysDays() + std::chrono::days{earnedDays}};
            for (Rule78Rounding mode : {kHalfUp, kAlwaysUp}) {
                for (double charge : charges) {
                    const Rule78Result r = computed({.FinanceChargeAmount = charge,
                                                     .OtherCharge1Amount = charge,
                                                     .OtherCharge2Amount = charge,
                                                     .BeginDate = begin,
                                                     .RefundDate = refund,
                                                     .EndDate = end,
                                                     .RoundingMode = mode});
                    const auto boxes = ResultBoxTexts(r);
                    for (std::size_t row = 0; row < 3; ++row) {
                        const std::int64_t amount = shownCents(boxes[row]);
                        const std::int64_t earned = shownCents(boxes[3 + row]);
                        const std::int64_t refunded = shownCents(boxes[6 + row]);
                        if (earned + refunded != amount && ++mismatches <= 5) {
                            ADD_FAILURE() << "charge " << boxes[row] << ", " << loanMonths
                                          << " months, " << earnedDays << " days earned: earned "
                                          << boxes[3 + row] << " + refund " << boxes[6 + row];
                        }
                    }
                }
            }
        }
    }
    EXPECT_EQ(mismatches, 0);
}

struct RejectionCase {
    const char* name;
    CalendarDate begin, refund, end;
    const char* message;
    int focus;
};

TEST(ComputeRule78Refund, DateChecksInOrder) {
    const CalendarDate none;
    const RejectionCase cases[] = {
        // 1: a missing date, whichever it is, sends the focus to the begin date.
        {"all missing", none, none, none, kMissingDateMessage, kBeginDateBox},
        {"begin missing", none, D(7, 20, 2000), D(1, 15, 2002), kMissingDateMessage, kBeginDateBox},
        {"refund missing", D(1, 15, 1999), none, D(1, 15, 2002), kMissingDateMessage,
         kBeginDateBox},
        {"end missing", D(1, 15, 1999), D(7, 20, 2000), none, kMissingDateMessage, kBeginDateBox},
        // 2: the refund date on or before the begin date.
        {"refund on begin", D(1, 15, 1999), D(1, 15, 1999), D(1, 15, 2002),
         kRefundBeforeBeginMessage, kRefundDateBox},
        {"refund before begin", D(1, 15, 1999), D(1, 14, 1999), D(1, 15, 2002),
         kRefundBeforeBeginMessage, kRefundDateBox},
        // 2 before 3: the end date also wrong, the refund date is named first.
        {"refund before begin, end before begin", D(1, 15, 1999), D(1, 1, 1999), D(1, 2, 1999),
         kRefundBeforeBeginMessage, kRefundDateBox},
        // 3: fewer than 20 days from begin to end.
        {"end before begin", D(1, 15, 1999), D(1, 16, 1999), D(1, 10, 1999), kEndTooSoonMessage,
         kEndDateBox},
        {"19 days", D(1, 1, 2000), D(1, 2, 2000), D(1, 20, 2000), kEndTooSoonMessage, kEndDateBox},
        // 3 before 5: refund after an end that is too soon.
        {"19 days, refund after end", D(1, 1, 2000), D(2, 1, 2000), D(1, 20, 2000),
         kEndTooSoonMessage, kEndDateBox},
        // 4 and 5.
        {"refund on end", D(1, 15, 1999), D(1, 15, 2002), D(1, 15, 2002), kRefundIsEndMessage,
         kRefundDateBox},
        {"refund after end", D(1, 15, 1999), D(1, 16, 2002), D(1, 15, 2002), kRefundAfterEndMessage,
         kRefundDateBox},
        // After the five: a period the 32-bit sums are not made for.
        {"period too long", D(1, 1, 1000), D(1, 1, 2000), D(1, 1, 9999), kPeriodTooLongMessage,
         kEndDateBox},
    };
    for (const RejectionCase& c : cases) {
        SCOPED_TRACE(c.name);
        for (Rule78Rounding mode : {kHalfUp, kAlwaysUp}) {
            const Rule78Outcome outcome = ComputeRule78Refund({.FinanceChargeAmount = 100,
                                                               .BeginDate = c.begin,
                                                               .RefundDate = c.refund,
                                                               .EndDate = c.end,
                                                               .RoundingMode = mode});
            ASSERT_TRUE(std::holds_alternative<Rule78Rejection>(outcome));
            EXPECT_EQ(std::get<Rule78Rejection>(outcome), (Rule78Rejection{c.message, c.focus}));
        }
    }
}

TEST(ComputeRule78Refund, MessagesReadExactly) {
    EXPECT_STREQ(kMissingDateMessage, "There seems to be a missing date here somewhere.  All dates "
                                      "must be valid in order to do a calculation.");
    EXPECT_STREQ(kRefundBeforeBeginMessage, "Refund Date can't be earlier than Begin Date");
    EXPECT_STREQ(kEndTooSoonMessage,
                 "End Date is either before Begin Date or less than 1 month after Begin Date.  "
                 "We need at least a 1 month difference in order to have this calculation make "
                 "sense.");
    EXPECT_STREQ(kRefundIsEndMessage, "Refund Date is same as End Date.  There is no refund due.");
    EXPECT_STREQ(kRefundAfterEndMessage, "Refund Date can't be later than End Date");
}

TEST(ComputeRule78Refund, LongestCountedPeriod) {
    // 32767 months are about 996,663 days; the last day still counted and the first refused.
    const CalendarDate begin = D(1, 1, 2000);
    int lastCounted = 0;
    for (int days = 996640; days <= 996700; ++days) {
        const CalendarDate end{begin.sysDays() + std::chrono::days{days}};
        const Rule78Outcome outcome =
            ComputeRule78Refund({.BeginDate = begin, .RefundDate = D(1, 2, 2000), .EndDate = end});
        if (const auto* r = std::get_if<Rule78Result>(&outcome)) {
            EXPECT_LE(r->LoanMonths, kMaxLoanMonths);
            lastCounted = days;
        } else {
            EXPECT_EQ(std::get<Rule78Rejection>(outcome).Message, kPeriodTooLongMessage);
        }
    }
    ASSERT_EQ(lastCounted, 996678); // 32767.5 months are 996,678.23 days
    const CalendarDate end{begin.sysDays() + std::chrono::days{lastCounted}};
    const Rule78Result r =
        computed({.BeginDate = begin, .RefundDate = D(1, 2, 2000), .EndDate = end});
    EXPECT_EQ(r.LoanMonths, 32767.0);
    EXPECT_EQ(r.LoanDigitSum, 536854528);
    EXPECT_EQ(r.RefundDigitSum, 32766 * 32767 / 2);
}

// Over a sweep of begin dates, loan lengths and refund points, in both modes: every date order
// that passes the checks gives whole months that add up, digit sums n(n+1)/2, a fraction in
// [0, 1], refund + earned = charge, and "always round up" never earns fewer months.
TEST(ComputeRule78Refund, InvariantsOverASweep) {
    const double charge = 1234.56;
    int computedCount = 0;
    for (int beginOffset = 0; beginOffset < 400; beginOffset += 37) {
        const CalendarDate begin{D(1, 1, 1999).sysDays() + std::chrono::days{beginOffset}};
        for (int loanDays : {20, 21, 45, 366, 731, 1096, 3653, 10958}) {
            const CalendarDate end{begin.sysDays() + std::chrono::days{loanDays}};
            for (int earnedDays = 1; earnedDays < loanDays; earnedDays += 1 + loanDays / 60) {
                const CalendarDate refund{begin.sysDays() + std::chrono::days{earnedDays}};
                const Rule78Result half = computed({.FinanceChargeAmount = charge,
                                                    .BeginDate = begin,
                                                    .RefundDate = refund,
                                                    .EndDate = end,
                                                    .RoundingMode = kHalfUp});
                const Rule78Result up = computed({.FinanceChargeAmount = charge,
                                                  .BeginDate = begin,
                                                  .RefundDate = refund,
                                                  .EndDate = end,
                                                  .RoundingMode = kAlwaysUp});
                for (const Rule78Result* r : {&half, &up}) {
                    EXPECT_EQ(r->LoanDays, loanDays);
                    EXPECT_EQ(r->EarnedDays, earnedDays);
                    EXPECT_EQ(r->LoanMonths, std::floor(r->LoanMonths));
                    EXPECT_GE(r->LoanMonths, 1.0);
                    EXPECT_GE(r->EarnedMonths, 1.0);
                    EXPECT_EQ(r->RefundMonths, r->LoanMonths - r->EarnedMonths);
                    const auto n = static_cast<std::int32_t>(r->LoanMonths);
                    EXPECT_EQ(r->LoanDigitSum, n * (n + 1) / 2);
                    EXPECT_GE(r->Fraction, 0.0);
                    EXPECT_LE(r->Fraction, 1.0);
                    EXPECT_NEAR(r->FinanceChargeEarned + r->FinanceChargeRefund, charge, 1e-9);
                    EXPECT_NEAR(r->FinanceChargeRefund, r->Fraction * charge, 0.005);
                }
                EXPECT_EQ(half.LoanMonths, up.LoanMonths);
                EXPECT_GE(up.EarnedMonths, half.EarnedMonths);
                EXPECT_LE(up.EarnedMonths, half.EarnedMonths + 1);
                EXPECT_LE(up.FinanceChargeRefund, half.FinanceChargeRefund);
                ++computedCount;
            }
        }
    }
    EXPECT_GT(computedCount, 1000);
}

} // namespace
} // namespace ravelle::rule78
