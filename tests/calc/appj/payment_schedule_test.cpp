// The actuarial schedule in cents: golden lines of the 24-month loan of Appendix J (c)(1)(i) and
// of the same loan with its July payment skipped (figures from an independent computation of the
// general equation and the actuarial method), and for every kind of transaction the properties a
// filed schedule must have: it ends at .00, its finance charges add up to the finance charge and
// its principal to the amount financed, and every balance follows from the one before.
#include "calc/appj/payment_schedule.h"

#include "appj_test_support.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace ravelle::appj {
namespace {

using testing::Advance;
using testing::Computed;
using testing::Day;
using testing::Payment;

std::int64_t Cents(double amount) {
    return std::llround(amount * 100.0);
}

Transaction Of(std::vector<FlowLine> lines) {
    Transaction transaction;
    transaction.lines = std::move(lines);
    return transaction;
}

Transaction MonthlyLoan() {
    return Of({Advance(Day(1978, 1, 10), 5000.0),
               Payment(Day(1978, 2, 10), 230.0, 24, UnitPeriod::Months(1))});
}

// The July 1978 payment skipped: five payments from February, nineteen from August.
Transaction SkippedJuly() {
    return Of({Advance(Day(1978, 1, 10), 5000.0),
               Payment(Day(1978, 2, 10), 230.0, 5, UnitPeriod::Months(1)),
               Payment(Day(1978, 8, 10), 230.0, 19, UnitPeriod::Months(1))});
}

struct GoldenLine {
    std::size_t index;
    int number;
    double interest;
    double principal;
    double balance;
};

struct GoldenCase {
    const char* name;
    Transaction transaction;
    std::vector<GoldenLine> lines;
};

TEST(ActuarialSchedule, GoldenLinesToTheCent) {
    const std::vector<GoldenCase> cases = {
        {"24 x 230.00 for 5,000.00",
         MonthlyLoan(),
         {{1, 1, 40.36, 189.64, 4810.36},
          {2, 2, 38.83, 191.17, 4619.19},
          {23, 23, 3.67, 226.33, 228.18},
          {24, 24, 1.82, 228.18, 0.0}}},
        {"July 1978 skipped: two months of finance charge on the August payment",
         SkippedJuly(),
         {{5, 5, 32.03, 197.97, 4024.93},
          {6, 6, 61.28, 168.72, 3856.21},
          {24, 24, 1.73, 228.27, 0.0}}},
    };
    for (const GoldenCase& golden : cases) {
        SCOPED_TRACE(golden.name);
        const std::vector<ScheduleLine> lines =
            ActuarialSchedule(Computed(ComputeAppj(golden.transaction)));
        ASSERT_EQ(lines.size(), 25u);
        EXPECT_EQ(lines[0].kind, FlowKind::Advance);
        EXPECT_EQ(Cents(lines[0].balance), 500000);
        for (const GoldenLine& line : golden.lines) {
            SCOPED_TRACE("line " + std::to_string(line.index));
            EXPECT_EQ(lines[line.index].number, line.number);
            EXPECT_EQ(Cents(lines[line.index].interest), Cents(line.interest));
            EXPECT_EQ(Cents(lines[line.index].principal), Cents(line.principal));
            EXPECT_EQ(Cents(lines[line.index].balance), Cents(line.balance));
        }
    }
}

TEST(ActuarialSchedule, EndsAtZeroAndAddsUpForEveryKindOfTransaction) {
    const std::vector<std::pair<const char*, Transaction>> cases = {
        {"monthly", MonthlyLoan()},
        {"a skipped payment", SkippedJuly()},
        {"two advances", Of({Advance(Day(2026, 1, 5), 3000.0), Advance(Day(2026, 3, 5), 2000.0),
                             Payment(Day(2026, 2, 5), 160.0, 36, UnitPeriod::Months(1))})},
        {"long first period and a balloon",
         Of({Advance(Day(2026, 1, 20), 12000.0),
             Payment(Day(2026, 3, 1), 250.0, 47, UnitPeriod::Months(1)),
             Payment(Day(2030, 2, 1), 3500.0)})},
        {"every two weeks", Of({Advance(Day(2026, 4, 1), 1500.0),
                                Payment(Day(2026, 4, 15), 60.0, 28, UnitPeriod::Weeks(2))})},
        {"one payment in days",
         Of({Advance(Day(1978, 1, 3), 1000.0), Payment(Day(1978, 9, 15), 1080.0)})},
    };
    for (const auto& [name, transaction] : cases) {
        SCOPED_TRACE(name);
        const AppjResult result = Computed(ComputeAppj(transaction));
        const std::vector<ScheduleLine> lines = ActuarialSchedule(result);
        ASSERT_EQ(lines.size(), result.flows.size());
        EXPECT_EQ(Cents(lines.back().balance), 0);
        const ScheduleTotals totals = TotalsOf(lines, 0, lines.size());
        EXPECT_EQ(Cents(totals.interest), Cents(result.financeCharge));
        double advanced = 0.0;
        double balance = 0.0;
        for (const ScheduleLine& line : lines) {
            if (line.kind == FlowKind::Advance) {
                advanced += line.amount;
                balance += line.interest + line.amount;
            } else {
                EXPECT_EQ(Cents(line.interest + line.principal), Cents(line.amount));
                balance -= line.principal;
            }
            ASSERT_EQ(Cents(line.balance), Cents(balance)) << FormatShortMonthDate(line.date);
        }
        // The principal repaid is what was advanced plus the finance charge earned on the
        // advance lines (none unless an advance follows a balance).
        double earnedBeforeAdvances = 0.0;
        for (const ScheduleLine& line : lines) {
            earnedBeforeAdvances += line.kind == FlowKind::Advance ? line.interest : 0.0;
        }
        EXPECT_EQ(Cents(totals.principal), Cents(advanced + earnedBeforeAdvances));
        // Each figure stays within a few cents of the engine's full-precision balance.
        for (std::size_t index = 0; index < lines.size(); ++index) {
            EXPECT_LE(std::abs(lines[index].balance - result.flows[index].balance), 0.05)
                << FormatShortMonthDate(lines[index].date);
        }
    }
}

TEST(ActuarialSchedule, TotalsOfAYear) {
    const std::vector<ScheduleLine> lines = ActuarialSchedule(Computed(ComputeAppj(MonthlyLoan())));
    // 1978: the advance and the eleven payments of February to December.
    const ScheduleTotals year = TotalsOf(lines, 0, 12);
    const ScheduleTotals rest = TotalsOf(lines, 12, lines.size());
    EXPECT_EQ(Cents(year.interest) + Cents(rest.interest), 52000);
    EXPECT_EQ(Cents(year.principal) + Cents(rest.principal), 500000);
    EXPECT_EQ(Cents(TotalsOf(lines, 30, 40).interest), 0);
}

} // namespace
} // namespace ravelle::appj

namespace ravelle::appj {
namespace {

// A start typed two centuries early puts 2,400 unit-periods before the advance: the schedule
// grew its zero opening balance over them, infinity times zero, and printed every finance
// charge, principal and balance blank. It is the schedule of the same loan without the start.
TEST(ActuarialSchedule, AStartLongBeforeTheFirstFlowChangesNothing) {
    Transaction loan = Of({Advance(Day(2024, 1, 15), 100.0),
                           Payment(Day(2024, 2, 15), 60.0, 12, UnitPeriod::Months(1))});
    const std::vector<ScheduleLine> expected = ActuarialSchedule(Computed(ComputeAppj(loan)));
    loan.start = Day(1824, 1, 15);
    const std::vector<ScheduleLine> actual = ActuarialSchedule(Computed(ComputeAppj(loan)));
    ASSERT_EQ(expected.size(), actual.size());
    for (std::size_t n = 0; n < expected.size(); ++n) {
        EXPECT_EQ(Cents(expected[n].interest), Cents(actual[n].interest)) << n;
        EXPECT_EQ(Cents(expected[n].principal), Cents(actual[n].principal)) << n;
        EXPECT_EQ(Cents(expected[n].balance), Cents(actual[n].balance)) << n;
    }
    EXPECT_EQ(Cents(actual.back().balance), 0);
}

} // namespace
} // namespace ravelle::appj
