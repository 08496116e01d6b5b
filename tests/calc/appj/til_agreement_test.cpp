// The exact engine against the TIL engine: on the TIL screen's loans (placed in unit-periods as
// the TIL screen places them) the rate found must give the amount financed back through the TIL
// engine's own Appendix J present value; on regular loans it must be the TIL engine's annuity
// rate; and a monthly series on any day of the month must count as whole months.
#include "appj_test_support.h"

#include "calc/til/present_value.h"
#include "calc/til/solve_rate.h"
#include "common/display_format.h"

#include <random>
#include <vector>

namespace ravelle::appj::testing {
namespace {

struct TilLoan {
    double amountFinanced;
    int payments;
    double payment;
    int firstPeriodDays;
    double firstPayment;
    double finalPayment;
    UnitPeriod unit;
    double daysPerPeriod; // the TIL screen's 30, 7, 14 or 28
};

// The loan in unit-periods: the amount financed at 0, the first payment after the first period
// (whole periods and the fraction, as the TIL engine splits it), the rest one unit-period apart.
std::vector<TimedFlow> timedFlows(const TilLoan& loan) {
    const til::FirstPeriod first =
        til::SplitFirstPeriod(static_cast<std::int16_t>(loan.firstPeriodDays), loan.daysPerPeriod);
    std::vector<TimedFlow> flows{{FlowKind::Advance, loan.amountFinanced, 0, 0.0}};
    for (int n = 0; n < loan.payments; ++n) {
        const double amount = n == 0                   ? loan.firstPayment
                              : n == loan.payments - 1 ? loan.finalPayment
                                                       : loan.payment;
        flows.push_back(
            {FlowKind::Payment, amount, first.WholeFirstPeriods + n, first.FirstPeriodFraction});
    }
    return flows;
}

// The TIL engine's present value of the loan's payments at `rate`.
double tilPresentValue(const TilLoan& loan, double rate) {
    const til::FirstPeriod first =
        til::SplitFirstPeriod(static_cast<std::int16_t>(loan.firstPeriodDays), loan.daysPerPeriod);
    til::PaymentStream stream;
    stream.IrregPmt = loan.firstPayment;
    stream.Pmnt = loan.payment;
    stream.IrregFinalPayment = loan.finalPayment;
    stream.NumMonths = loan.payments;
    stream.FinalIsRegular = loan.finalPayment == loan.payment;
    stream.WholeFirstPeriods = first.WholeFirstPeriods;
    return til::PresentValue(stream, rate, rate * first.FirstPeriodFraction);
}

TEST(TilAgreement, TheTilScreensLoansAtTheirExactRates) {
    const UnitPeriod monthly = UnitPeriod::Months(1);
    struct Case {
        TilLoan loan;
        const char* tilApr; // the TIL screen's APR(0) for the loan
        const char* exact;  // the exact APR to four decimals
    };
    const Case cases[] = {
        // The TIL screen's stepped search stops at the first rate past the amount financed, so
        // its four-decimal figure can sit a step away; to two decimals it agrees.
        {{10000.0, 12, 888.49, 30, 888.49, 888.49, monthly, 30.0}, "12.00%", "12.0005%"},
        {{10000.0, 12, 888.49, 45, 888.49, 888.49, monthly, 30.0}, "11.12%", "11.1232%"},
        {{10000.0, 12, 888.49, 15, 888.49, 888.49, monthly, 30.0}, "13.02%", "13.0240%"},
        {{2000.0, 24, 100.0, 40, 50.0, 200.0, monthly, 30.0}, "18.65%", "18.6483%"},
        {{500.0, 6, 90.0, 30, 90.0, 70.0, monthly, 30.0}, "13.97%", "13.9733%"},
        // A long first period: the stepped search drifts (8.78%), the exact rate is 8.79%.
        {{10000.0, 360, 100.0, 999, 100.0, 100.0, monthly, 30.0}, "8.78%", "8.7946%"},
        // 129 weekly payments of 17.30 for 1,502.50 after 388 days: the stepped search gives
        // 17.3508%; Appendix J gives 17.5999%.
        {{1502.50, 129, 17.30, 388, 17.30, 17.30, UnitPeriod::Weeks(1), 7.0}, "17.35%", "17.5999%"},
    };
    for (const Case& c : cases) {
        const AppjResult result = Computed(ComputeTimedAppj(c.loan.unit, timedFlows(c.loan)));
        EXPECT_NEAR(tilPresentValue(c.loan, result.unitPeriodRate), c.loan.amountFinanced, 1e-6)
            << c.tilApr;
        EXPECT_EQ(Format(result.apr / 100.0, "#0.0000%"), c.exact)
            << "the TIL screen shows " << c.tilApr << "; exact " << result.apr;
    }
}

TEST(TilAgreement, RandomLoansGiveTheAmountFinancedBackThroughTheTilPresentValue) {
    std::mt19937 random(20260110);
    const struct {
        UnitPeriod unit;
        double days;
    } frequencies[] = {{UnitPeriod::Months(1), 30.0},
                       {UnitPeriod::Weeks(1), 7.0},
                       {UnitPeriod::Weeks(2), 14.0},
                       {UnitPeriod::Weeks(4), 28.0}};
    for (int loanNumber = 0; loanNumber < 600; ++loanNumber) {
        const auto& frequency = frequencies[loanNumber % 4];
        TilLoan loan{};
        loan.unit = frequency.unit;
        loan.daysPerPeriod = frequency.days;
        loan.payments = std::uniform_int_distribution<int>(2, 360)(random);
        loan.amountFinanced = std::uniform_int_distribution<int>(50000, 50000000)(random) / 100.0;
        // A rate from 0.5% to 40% a year makes the payment; the cents are then what they are.
        const double annual = std::uniform_real_distribution<double>(0.005, 0.40)(random);
        const double i = annual / frequency.unit.PerYear();
        const double level = loan.amountFinanced * i / (1.0 - std::pow(1.0 + i, -loan.payments));
        loan.payment = std::ceil(level * 100.0) / 100.0;
        loan.firstPeriodDays = std::uniform_int_distribution<int>(1, 999)(random);
        loan.firstPayment = loanNumber % 3 == 0 ? loan.payment * 0.5 : loan.payment;
        loan.finalPayment = loanNumber % 5 == 0 ? loan.payment * 1.5 : loan.payment;
        const Outcome<AppjResult> outcome = ComputeTimedAppj(loan.unit, timedFlows(loan));
        if (std::holds_alternative<Refusal>(outcome)) {
            // A half first payment can leave no finance charge on a low-rate loan.
            EXPECT_LE(loan.firstPayment + loan.finalPayment + loan.payment * (loan.payments - 2),
                      loan.amountFinanced + 0.005)
                << std::get<Refusal>(outcome).message;
            continue;
        }
        const AppjResult& result = std::get<AppjResult>(outcome);
        EXPECT_NEAR(tilPresentValue(loan, result.unitPeriodRate), loan.amountFinanced,
                    1e-7 * loan.amountFinanced)
            << "loan " << loanNumber << ": " << loan.amountFinanced << " for " << loan.payments
            << " x " << loan.payment << " after " << loan.firstPeriodDays << " days";
        EXPECT_FALSE(result.shape.irregular) << result.shape.feature;
    }
}

TEST(TilAgreement, RegularMonthlySeriesOnAnyDayAreThePlainAnnuity) {
    std::mt19937 random(78);
    int kept = 0;
    for (int loanNumber = 0; loanNumber < 600; ++loanNumber) {
        // Any day of 2024-2027, the 29th to 31st and month ends included.
        const CalendarDate advanced =
            AddMonths(Day(2024, 1, 1), std::uniform_int_distribution<int>(0, 47)(random),
                      std::uniform_int_distribution<int>(1, 31)(random));
        // The payments on the advance's day of the month, from one month after it. A series
        // whose first date falls on a month's last day keeps to month ends, so a first payment
        // on February 28 for an advance on January 30 is another schedule: left out.
        const CalendarDate first = AddMonths(advanced, 1, SeriesMonthDay(advanced));
        if (IsLastDayOfMonth(advanced) ? !IsLastDayOfMonth(first)
                                       : first.day() != advanced.day() || IsLastDayOfMonth(first)) {
            continue;
        }
        ++kept;
        const int payments = std::uniform_int_distribution<int>(2, 120)(random);
        const double amount = std::uniform_int_distribution<int>(10000, 5000000)(random) / 100.0;
        const double payment =
            std::ceil(amount * 1.3 / payments * 100.0) / 100.0; // a finance charge of about 30%

        Transaction transaction;
        transaction.lines = {Advance(advanced, amount),
                             Payment(first, payment, payments, UnitPeriod::Months(1))};
        const AppjResult result = Computed(ComputeAppj(transaction));
        for (std::size_t n = 1; n < result.flows.size(); ++n) {
            ASSERT_EQ(result.flows[n].wholePeriods, static_cast<std::int64_t>(n))
                << FormatLongDate(advanced) << ", payment " << n << " on "
                << FormatLongDate(result.flows[n].date);
            ASSERT_EQ(result.flows[n].fraction, 0.0) << FormatLongDate(result.flows[n].date);
        }
        const std::optional<double> annuity =
            til::SolveRate(payments, -payment, amount, result.unitPeriodRate * 1.1);
        ASSERT_TRUE(annuity.has_value());
        EXPECT_NEAR(result.unitPeriodRate, *annuity, 1e-10)
            << amount << " for " << payments << " x " << payment;
        EXPECT_FALSE(result.shape.irregular) << result.shape.feature;
    }
    EXPECT_GT(kept, 450);
}

} // namespace
} // namespace ravelle::appj::testing
