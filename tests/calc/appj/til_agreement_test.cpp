// The exact engine against the TIL engine: on the TIL screen's loans (placed in unit-periods as
// the TIL screen places them) the rate found must give the amount financed back through the TIL
// engine's own Appendix J present value; on regular loans it must be the TIL engine's annuity
// rate; and a monthly series on any day of the month must count as whole months.
#include "appj_test_support.h"

#include "calc/appj/periodic_loan.h"

#include "calc/til/present_value.h"
#include "calc/til/solve_rate.h"
#include "common/display_format.h"

#include <cmath>
#include <random>
#include <string>
#include <vector>

namespace ravelle::appj::testing {
namespace {

// The TIL engine's present value at `rate` of a loan's payments, its first period split as the
// TIL engine splits it.
double tilPresentValue(const PeriodicLoan& loan, double rate) {
    const til::FirstPeriod first = til::SplitFirstPeriod(
        static_cast<std::int16_t>(loan.firstPeriodDays), loan.daysPerUnitPeriod);
    til::PaymentStream stream;
    stream.IrregPmt = loan.firstPayment.value_or(loan.payment);
    stream.Pmnt = loan.payment;
    stream.IrregFinalPayment = loan.finalPayment.value_or(loan.payment);
    stream.NumMonths = loan.payments;
    stream.FinalIsRegular = stream.IrregFinalPayment == loan.payment;
    stream.WholeFirstPeriods = first.WholeFirstPeriods;
    return til::PresentValue(stream, rate, rate * first.FirstPeriodFraction);
}

PeriodicLoan periodicLoan(double amountFinanced, int payments, double payment, int days,
                          double firstPayment, double finalPayment, int daysPerUnitPeriod) {
    PeriodicLoan loan;
    loan.amountFinanced = amountFinanced;
    loan.payments = payments;
    loan.payment = payment;
    loan.firstPayment = firstPayment;
    loan.finalPayment = finalPayment;
    loan.firstPeriodDays = days;
    loan.daysPerUnitPeriod = daysPerUnitPeriod;
    return loan;
}

TEST(TilAgreement, TheTilScreensLoansAtTheirExactRates) {
    const UnitPeriod monthly = UnitPeriod::Months(1);
    struct Case {
        PeriodicLoan loan;
        UnitPeriod unit;
        const char* tilApr; // what the TIL screen shows for the loan
        const char* exact;  // the APR of Appendix J to four decimals
    };
    const Case cases[] = {
        // The TIL screen's stepped search stops at the first rate past the amount financed, so
        // its four-decimal figure can sit a step away; to two decimals it agrees.
        {periodicLoan(10000.0, 12, 888.49, 30, 888.49, 888.49, 30), monthly, "12.0005%",
         "12.0005%"},
        {periodicLoan(10000.0, 12, 888.49, 45, 888.49, 888.49, 30), monthly, "11.1231%",
         "11.1232%"},
        {periodicLoan(10000.0, 12, 888.49, 15, 888.49, 888.49, 30), monthly, "13.0240%",
         "13.0240%"},
        {periodicLoan(2000.0, 24, 100.0, 40, 50.0, 200.0, 30), monthly, "18.6479%", "18.6483%"},
        {periodicLoan(500.0, 6, 90.0, 30, 90.0, 70.0, 30), monthly, "13.9733%", "13.9733%"},
        // A long first period: the stepped search drifts; the exact rate is 8.79%.
        {periodicLoan(10000.0, 360, 100.0, 999, 100.0, 100.0, 30), monthly, "8.7771%", "8.7946%"},
        // 129 weekly payments of 17.30 for 1,502.50 after 388 days: the stepped search gives
        // 17.3508%; Appendix J gives 17.5999%.
        {periodicLoan(1502.50, 129, 17.30, 388, 17.30, 17.30, 7), UnitPeriod::Weeks(1), "17.3508%",
         "17.5999%"},
    };
    for (const Case& c : cases) {
        const AppjResult result = Computed(ComputeTimedAppj(c.unit, PeriodicLoanFlows(c.loan)));
        EXPECT_NEAR(tilPresentValue(c.loan, result.unitPeriodRate), c.loan.amountFinanced, 1e-6)
            << c.exact;
        EXPECT_EQ(Format(result.apr / 100.0, "#0.0000%"), c.exact)
            << "the TIL screen shows " << c.tilApr << "; exact " << result.apr;
    }
}

TEST(TilAgreement, RandomLoansGiveTheAmountFinancedBackThroughTheTilPresentValue) {
    std::mt19937 random(20260110);
    const struct {
        UnitPeriod unit;
        int days;
    } frequencies[] = {{UnitPeriod::Months(1), 30},
                       {UnitPeriod::Weeks(1), 7},
                       {UnitPeriod::Weeks(2), 14},
                       {UnitPeriod::Weeks(4), 28}};
    int solved = 0;
    for (int loanNumber = 0; loanNumber < 600; ++loanNumber) {
        const auto& frequency = frequencies[loanNumber % 4];
        PeriodicLoan loan;
        loan.daysPerUnitPeriod = frequency.days;
        loan.payments = std::uniform_int_distribution<int>(2, 360)(random);
        loan.amountFinanced = std::uniform_int_distribution<int>(50000, 50000000)(random) / 100.0;
        // A rate from 0.5% to 40% a year makes the payment; the cents are then what they are.
        const double annual = std::uniform_real_distribution<double>(0.005, 0.40)(random);
        const double i = annual / frequency.unit.PerYear();
        const double level = loan.amountFinanced * i / (1.0 - std::pow(1.0 + i, -loan.payments));
        loan.payment = std::ceil(level * 100.0) / 100.0;
        loan.firstPeriodDays = std::uniform_int_distribution<int>(1, 999)(random);
        if (loanNumber % 3 == 0) {
            loan.firstPayment = std::round(loan.payment * 50.0) / 100.0;
        }
        if (loanNumber % 5 == 0) {
            loan.finalPayment = std::round(loan.payment * 150.0) / 100.0;
        }
        const Outcome<AppjResult> outcome =
            ComputeTimedAppj(frequency.unit, PeriodicLoanFlows(loan));
        if (const Refusal* refusal = std::get_if<Refusal>(&outcome)) {
            // Only a half first payment can leave no finance charge, on a low-rate loan.
            EXPECT_TRUE(loan.firstPayment.has_value()) << refusal->message;
            EXPECT_NE(refusal->message.find("no finance charge"), std::string::npos)
                << refusal->message;
            continue;
        }
        ++solved;
        const AppjResult& result = std::get<AppjResult>(outcome);
        EXPECT_NEAR(tilPresentValue(loan, result.unitPeriodRate), loan.amountFinanced,
                    1e-7 * loan.amountFinanced)
            << "loan " << loanNumber << ": " << loan.amountFinanced << " for " << loan.payments
            << " x " << loan.payment << " after " << loan.firstPeriodDays << " days";
        EXPECT_FALSE(result.shape.irregular) << result.shape.feature;
    }
    EXPECT_GT(solved, 550);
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
