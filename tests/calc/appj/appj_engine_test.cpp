// The engine as a whole: refusals with their messages, the amortization, several advances, a
// start after the advance, and the rate a different finance charge gives.
#include "appj_test_support.h"

#include "calc/appj/periodic_loan.h"
#include "calc/appj/rate_equation.h"

#include <cmath>
#include <limits>
#include <vector>

namespace ravelle::appj::testing {
namespace {

const std::optional<UnitPeriod> kMonthly = UnitPeriod::Months(1);

// The loan: 5,000.00 advanced January 10, 2026, 24 monthly payments of 230.00.
Transaction twentyFourMonths() {
    Transaction transaction;
    transaction.lines = {Advance(Day(2026, 1, 10), 5000.0),
                         Payment(Day(2026, 2, 10), 230.0, 24, kMonthly)};
    return transaction;
}

// The general equation evaluated directly, term by term with std::pow, at `rate`.
double equationAt(const AppjResult& result, double rate) {
    double value = 0.0;
    for (const FlowResult& flow : result.flows) {
        const double discount = (1.0 + flow.fraction * rate) *
                                std::pow(1.0 + rate, static_cast<double>(flow.wholePeriods));
        value += (flow.kind == FlowKind::Payment ? flow.amount : -flow.amount) / discount;
    }
    return value;
}

TEST(AppjEngine, RefusesWhatHasNoAnswer) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    Transaction tooMany;
    tooMany.lines = {Advance(Day(2000, 1, 1), 1000.0),
                     Payment(Day(2000, 2, 1), 1.0, kMaxFlows, UnitPeriod::Weeks(1))};
    struct Case {
        const char* what;
        std::vector<FlowLine> lines;
        std::optional<CalendarDate> start;
        std::optional<UnitPeriod> unit;
        const char* message;
        std::optional<std::size_t> line;
    };
    const Case cases[] = {
        {"no advance",
         {Payment(Day(2026, 2, 10), 230.0)},
         {},
         {},
         "There is no advance: enter the amount lent as at least one advance.",
         {}},
        {"no payment",
         {Advance(Day(2026, 1, 10), 5000.0)},
         {},
         {},
         "There is no payment: enter at least one payment.",
         {}},
        {"nothing at all",
         {},
         {},
         {},
         "There is no advance: enter the amount lent as at least one advance.",
         {}},
        {"a payment of 0.00",
         {Advance(Day(2026, 1, 10), 5000.0), Payment(Day(2026, 2, 10), 0.0)},
         {},
         {},
         "The payment of February 10, 2026 must be more than 0.00.",
         1},
        {"a payment under half a cent",
         {Advance(Day(2026, 1, 10), 5000.0), Payment(Day(2026, 2, 10), 0.004)},
         {},
         {},
         "The payment of February 10, 2026 must be more than 0.00.",
         1},
        {"a negative advance",
         {Advance(Day(2026, 1, 10), -5000.0), Payment(Day(2026, 2, 10), 230.0)},
         {},
         {},
         "The advance of January 10, 2026 must be more than 0.00.",
         0},
        {"an amount that is not a number",
         {Advance(Day(2026, 1, 10), nan), Payment(Day(2026, 2, 10), 230.0)},
         {},
         {},
         "The advance of January 10, 2026 is not a number.",
         0},
        {"an infinite amount",
         {Advance(Day(2026, 1, 10), 5000.0),
          Payment(Day(2026, 2, 10), std::numeric_limits<double>::infinity())},
         {},
         {},
         "The payment of February 10, 2026 is more than 999,999,999.99, the largest amount that "
         "can be computed.",
         1},
        {"an amount too large",
         {Advance(Day(2026, 1, 10), 1e12), Payment(Day(2026, 2, 10), 230.0)},
         {},
         {},
         "The advance of January 10, 2026 is more than 999,999,999.99, the largest amount that "
         "can be computed.",
         0},
        {"a series without a frequency",
         {Advance(Day(2026, 1, 10), 5000.0), Payment(Day(2026, 2, 10), 230.0, 24)},
         {},
         {},
         "The payment of February 10, 2026 is repeated 24 times but has no frequency.",
         1},
        {"10,001 flows",
         tooMany.lines,
         {},
         {},
         "The transaction has 10,001 advances and payments; at most 10,000 can be computed.",
         {}},
        {"a payment before the advance",
         {Advance(Day(2026, 1, 10), 5000.0), Payment(Day(2026, 1, 5), 5230.0)},
         {},
         {},
         "The payment of January 5, 2026 comes on or before the first advance (January 10, "
         "2026); every payment must come after it.",
         1},
        {"a payment on the day of the advance",
         {Advance(Day(2026, 1, 10), 5000.0), Payment(Day(2026, 1, 10), 5230.0)},
         {},
         {},
         "The payment of January 10, 2026 comes on or before the first advance (January 10, "
         "2026); every payment must come after it.",
         1},
        {"a payment before the finance charge begins",
         {Advance(Day(2026, 1, 10), 5000.0), Payment(Day(2026, 2, 10), 2600.0),
          Payment(Day(2026, 3, 10), 2600.0)},
         Day(2026, 2, 15),
         {},
         "The payment of February 10, 2026 comes on or before February 15, 2026, when the finance "
         "charge begins; every payment must come after it.",
         1},
        {"payments that only repay the advance",
         {Advance(Day(2026, 1, 10), 5000.0), Payment(Day(2026, 2, 10), 2500.0, 2, kMonthly)},
         {},
         {},
         "The payments total 5,000.00, no more than the advances (5,000.00): there is no finance "
         "charge, so there is no annual percentage rate.",
         {}},
        {"payments short of the advance",
         {Advance(Day(2026, 1, 10), 5000.0), Payment(Day(2026, 2, 10), 200.0, 24, kMonthly)},
         {},
         {},
         "The payments total 4,800.00, no more than the advances (5,000.00): there is no finance "
         "charge, so there is no annual percentage rate.",
         {}},
        {"a unit-period over a year",
         {Advance(Day(2026, 1, 10), 5000.0), Payment(Day(2026, 2, 10), 5230.0)},
         {},
         UnitPeriod::Weeks(53),
         "The unit-period must be a day, a week, a semimonth, a month or a multiple of a week or "
         "a month, not over a year.",
         {}},
    };
    for (const Case& c : cases) {
        Transaction transaction;
        transaction.lines = c.lines;
        transaction.start = c.start;
        transaction.unitPeriod = c.unit;
        const Outcome<AppjResult> outcome = ComputeAppj(transaction);
        EXPECT_EQ(RefusalOf(outcome), c.message) << c.what;
        if (const Refusal* refusal = std::get_if<Refusal>(&outcome)) {
            EXPECT_EQ(refusal->line, c.line) << c.what;
        }
    }
}

TEST(AppjEngine, AmortizationEndsAtZeroAndItsInterestIsTheFinanceCharge) {
    const AppjResult result = Computed(ComputeAppj(twentyFourMonths()));
    ASSERT_EQ(result.flows.size(), 25u);
    EXPECT_DOUBLE_EQ(result.amountFinanced, 5000.0);
    EXPECT_DOUBLE_EQ(result.totalOfPayments, 5520.0);
    EXPECT_DOUBLE_EQ(result.financeCharge, 520.0);
    EXPECT_NEAR(equationAt(result, result.unitPeriodRate), 0.0, 1e-8);

    const double i = result.unitPeriodRate;
    EXPECT_DOUBLE_EQ(result.flows[0].balance, 5000.0);
    EXPECT_NEAR(result.flows[1].interest, 5000.0 * i, 1e-9);
    EXPECT_NEAR(result.flows[1].balance, 5000.0 * (1.0 + i) - 230.0, 1e-9);
    double interest = 0.0;
    for (const FlowResult& flow : result.flows) {
        interest += flow.interest;
    }
    EXPECT_NEAR(interest, 520.0, 1e-6);
    EXPECT_EQ(result.flows.back().balance, 0.0);
}

// 100.00 lent, weekly payments of 26.00 from 40 days on: little above the interest at 728%, for
// hundreds of weeks. Carried forward, the equation's residual at the rate found grew into
// 25,639.99 still owing after the last of 300 payments, and 1.7e44 after 1,000. The balances
// must end at zero, start at the amount lent, and earn the finance charge.
TEST(AppjEngine, AmortizationEndsAtZeroWhenPaymentsBarelyPassTheInterest) {
    for (const int payments : {300, 1000}) {
        PeriodicLoan loan;
        loan.amountFinanced = 100.0;
        loan.payments = payments;
        loan.payment = 26.0;
        loan.firstPeriodDays = 40;
        loan.daysPerUnitPeriod = 7;
        const std::vector<TimedFlow> flows = PeriodicLoanFlows(loan);
        const AppjResult result = Computed(ComputeTimedAppj(UnitPeriod::Weeks(1), flows));
        ASSERT_EQ(result.flows.size(), static_cast<std::size_t>(payments) + 1);
        EXPECT_NEAR(equationAt(result, result.unitPeriodRate), 0.0, 1e-8) << payments;
        EXPECT_EQ(result.flows.back().balance, 0.0) << payments;
        EXPECT_NEAR(result.flows.front().balance, 100.0, 0.005) << payments;
        double interest = 0.0;
        for (const FlowResult& flow : result.flows) {
            ASSERT_TRUE(std::isfinite(flow.balance) && std::isfinite(flow.interest)) << payments;
            interest += flow.interest;
        }
        EXPECT_NEAR(interest, result.financeCharge, 0.005) << payments;
    }
}

// A start typed two centuries early puts 2,400 unit-periods before the first flow: at this
// loan's 59.8% a month, every flow's discount fell below the smallest double and the engine gave
// 510.39% for any such start. The flows are the same whole months apart, so the APR is too.
TEST(AppjEngine, AStartLongBeforeTheFirstFlowGivesTheSameRate) {
    Transaction loan;
    loan.lines = {Advance(Day(2024, 1, 15), 100.0), Payment(Day(2024, 2, 15), 60.0, 12, kMonthly)};
    const double apr = Computed(ComputeAppj(loan)).apr;
    EXPECT_NEAR(apr, 717.400113, 5e-7);
    for (const int year : {1974, 1824, 1024}) {
        Transaction early = loan;
        early.start = Day(year, 1, 15);
        const AppjResult result = Computed(ComputeAppj(early));
        EXPECT_EQ(result.flows.front().wholePeriods, (2024 - year) * 12) << year;
        EXPECT_NEAR(result.apr, apr, 1e-9 * apr) << year;
    }
}

// A second advance dated 6793 instead of 2024, 57,000 months on: the balance carried to it grew
// past the largest double and the schedule showed "nan"; the engine refuses it instead.
TEST(AppjEngine, RefusesFlowsTooFarApartForTheirBalances) {
    Transaction transaction;
    transaction.start = Day(2024, 1, 1);
    transaction.lines = {Advance(Day(6793, 12, 20), 500.0), Advance(Day(2024, 3, 1), 500.0),
                         Payment(Day(2025, 2, 1), 100.0, 12, kMonthly)};
    const Outcome<AppjResult> outcome = ComputeAppj(transaction);
    EXPECT_EQ(RefusalOf(outcome),
              "The advances and payments lie too far apart in time for their balances to be "
              "computed; please check the dates.");
    ASSERT_TRUE(std::holds_alternative<Refusal>(outcome));
    EXPECT_EQ(std::get<Refusal>(outcome).line, std::optional<std::size_t>(0));
}

TEST(AppjEngine, SeveralAdvancesSolveTheGeneralEquation) {
    Transaction transaction;
    transaction.lines = {Advance(Day(2026, 1, 1), 10000.0), Advance(Day(2026, 4, 1), 10000.0),
                         Payment(Day(2026, 5, 1), 620.0, 36, kMonthly)};
    const AppjResult result = Computed(ComputeAppj(transaction));

    EXPECT_EQ(result.unitPeriod.Text(), "monthly");
    EXPECT_TRUE(result.shape.irregular);
    EXPECT_EQ(result.shape.feature, "multiple advances");
    ASSERT_EQ(result.flows[1].kind, FlowKind::Advance);
    EXPECT_EQ(result.flows[1].wholePeriods, 3); // q = 3 months, e = 0
    EXPECT_EQ(result.flows[1].fraction, 0.0);
    EXPECT_GT(result.unitPeriodRate, 0.0);
    EXPECT_NEAR(equationAt(result, result.unitPeriodRate), 0.0, 1e-8);
    EXPECT_NEAR(result.flows[1].balance,
                10000.0 * std::pow(1.0 + result.unitPeriodRate, 3.0) + 10000.0, 1e-6);
}

TEST(AppjEngine, AnAdvanceBeforeTheStartCountsAsMadeAtTheStart) {
    // The finance charge begins January 20; the money went out January 10.
    Transaction late = twentyFourMonths();
    late.start = Day(2026, 1, 20);
    late.lines[1].date = Day(2026, 2, 20);
    const AppjResult result = Computed(ComputeAppj(late));
    EXPECT_EQ(result.start, Day(2026, 1, 20));
    EXPECT_EQ(result.flows[0].wholePeriods, 0);
    EXPECT_EQ(result.flows[0].fraction, 0.0);
    EXPECT_EQ(result.flows[1].wholePeriods, 1);
    EXPECT_EQ(result.flows[1].fraction, 0.0);
    // The same annuity as the loan that starts on the day of the advance.
    EXPECT_NEAR(result.apr, Computed(ComputeAppj(twentyFourMonths())).apr, 1e-10);
}

TEST(AppjEngine, TheRateOfAnotherFinanceChargeMovesTheDifferenceIntoTheFirstAdvance) {
    const AppjResult result = Computed(ComputeAppj(twentyFourMonths()));
    // The same finance charge: the same rate.
    const Outcome<double> same = AprForFinanceCharge(result, 520.0);
    ASSERT_TRUE(std::holds_alternative<double>(same));
    EXPECT_NEAR(std::get<double>(same), result.apr, 1e-9);

    // 75.00 left out of the finance charge: the loan as if 5,075.00 had been advanced.
    Transaction larger = twentyFourMonths();
    larger.lines[0].amount = 5075.0;
    const Outcome<double> less = AprForFinanceCharge(result, 445.0);
    ASSERT_TRUE(std::holds_alternative<double>(less));
    EXPECT_NEAR(std::get<double>(less), Computed(ComputeAppj(larger)).apr, 1e-9);
    EXPECT_LT(std::get<double>(less), result.apr);

    const struct {
        double financeCharge;
        const char* message;
    } refused[] = {
        {0.0, "A finance charge of 0.00 leaves no annual percentage rate."},
        {-10.0, "A finance charge of -10.00 leaves no annual percentage rate."},
        {5520.0, "A finance charge of 5,520.00 is more than the payments leave over the advances "
                 "after the first."},
    };
    for (const auto& c : refused) {
        const Outcome<double> outcome = AprForFinanceCharge(result, c.financeCharge);
        ASSERT_TRUE(std::holds_alternative<Refusal>(outcome)) << c.financeCharge;
        EXPECT_EQ(std::get<Refusal>(outcome).message, c.message);
    }
}

TEST(AppjEngine, TimedFlowsAreCheckedBeforeTheSolve) {
    struct Case {
        const char* what;
        std::vector<TimedFlow> flows;
        const char* message;
    };
    const Case cases[] = {
        {"a negative t",
         {{FlowKind::Advance, 1000.0, 0, 0.0}, {FlowKind::Payment, 1100.0, -1, 0.0}},
         "Flow 2, payment: its time must be 0 or more whole unit-periods and a fraction from 0 to "
         "1."},
        {"a fraction over 1",
         {{FlowKind::Advance, 1000.0, 0, 0.0}, {FlowKind::Payment, 1100.0, 1, 1.5}},
         "Flow 2, payment: its time must be 0 or more whole unit-periods and a fraction from 0 to "
         "1."},
        {"a payment with the advance",
         {{FlowKind::Advance, 1000.0, 0, 0.0}, {FlowKind::Payment, 1100.0, 0, 0.0}},
         "Flow 2, payment: it comes on or before the first advance; every payment must come after "
         "it."},
        {"no advance",
         {{FlowKind::Payment, 1100.0, 1, 0.0}},
         "There is no advance: enter the amount lent as at least one advance."},
        {"an amount of 0",
         {{FlowKind::Advance, 0.0, 0, 0.0}, {FlowKind::Payment, 1.0, 1, 0.0}},
         "Flow 1, advance: the amount must be more than 0.00."},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(RefusalOf(ComputeTimedAppj(UnitPeriod::Months(1), c.flows)), c.message) << c.what;
    }
}

TEST(RateEquation, TheSolveStopsWithAReasonWhenNoRateBalances) {
    // A payment 200,000 times the advance one unit-period later: i would be 199,999.
    const RateEquation equation({{0, 0.0, -1.0}, {1, 0.0, 200000.0}});
    const Outcome<RateSolution> solved = SolveUnitPeriodRate(equation);
    ASSERT_TRUE(std::holds_alternative<Refusal>(solved));
    EXPECT_EQ(std::get<Refusal>(solved).message,
              "No rate up to 1,000,000% per unit-period balances the payments against the "
              "advances; please check the amounts and dates.");
}

} // namespace
} // namespace ravelle::appj::testing
