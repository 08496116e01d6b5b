// The TIL loan through the Appendix J engine: where each payment stands in unit-periods, the exact
// APR beside the stepped one Calculate finds for the worked examples, the warning when the two
// part, refusals, and the verdicts on disclosed figures in both directions under both kinds of
// finance-charge tolerance.
#include "calc/til/exact_apr.h"

#include "calc/til/result_texts.h"
#include "calc/til/til_calculate.h"
#include "loan_fixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace ravelle::til::testing {
namespace {

ExactAprLoan loanOf(double amountFinanced, int payments, double payment, int days,
                    std::string frequency = "Monthly") {
    ExactAprLoan loan;
    loan.amountFinanced = amountFinanced;
    loan.payments = payments;
    loan.payment = payment;
    loan.firstPeriodDays = days;
    loan.frequency = std::move(frequency);
    return loan;
}

tolerance::Disclosed disclosed(std::optional<double> apr, std::optional<double> financeCharge,
                               bool securedByDwelling = false) {
    tolerance::Disclosed figures;
    figures.apr = apr;
    figures.financeCharge = financeCharge;
    figures.securedByDwelling = securedByDwelling;
    return figures;
}

appj::AppjResult computed(const ExactAprLoan& loan) {
    const appj::Outcome<appj::AppjResult> outcome = ComputeExactApr(loan);
    if (const appj::Refusal* refusal = std::get_if<appj::Refusal>(&outcome)) {
        ADD_FAILURE() << "refused: " << refusal->message;
        return {};
    }
    return std::get<appj::AppjResult>(outcome);
}

TEST(ExactApr, EachPaymentStandsWhereAppendixJCountsIt) {
    struct Case {
        const char* name;
        ExactAprLoan loan;
        appj::UnitPeriod unit;
        std::int64_t firstWhole;
        double firstFraction;
    };
    const Case cases[] = {
        {"45 days monthly: a month and 15/30", loanOf(10000, 12, 888.49, 45),
         appj::UnitPeriod::Months(1), 1, 0.5},
        {"15 days monthly: all fraction", loanOf(10000, 12, 888.49, 15),
         appj::UnitPeriod::Months(1), 0, 0.5},
        {"30 days monthly: one whole month", loanOf(10000, 12, 888.49, 30),
         appj::UnitPeriod::Months(1), 1, 0.0},
        {"388 days weekly: 55 weeks and 3/7", loanOf(1502.50, 129, 17.30, 388, "Weekly"),
         appj::UnitPeriod::Weeks(1), 55, 3.0 / 7.0},
        {"20 days every two weeks: 1 and 6/14", loanOf(5000, 26, 205, 20, "Every two weeks"),
         appj::UnitPeriod::Weeks(2), 1, 6.0 / 14.0},
        {"40 days every four weeks: 1 and 12/28", loanOf(5000, 13, 410, 40, "Every four weeks"),
         appj::UnitPeriod::Weeks(4), 1, 12.0 / 28.0},
        {"Actual Days, 45: the term is the unit-period", loanOf(1000, 1, 1100, 45, "Actual Days"),
         appj::UnitPeriod::Days(45), 1, 0.0},
        {"Actual Days, 364: still the term", loanOf(1000, 1, 1100, 364, "Actual Days"),
         appj::UnitPeriod::Days(364), 1, 0.0},
        {"Actual Days, 365: a year", loanOf(1000, 1, 1100, 365, "Actual Days"),
         appj::UnitPeriod::Year(), 1, 0.0},
        {"Actual Days, 400: a year and 35/365", loanOf(1000, 1, 1100, 400, "Actual Days"),
         appj::UnitPeriod::Year(), 1, 35.0 / 365.0},
        {"Actual Days, 999: two years and 269/365", loanOf(1000, 1, 1300, 999, "Actual Days"),
         appj::UnitPeriod::Year(), 2, 269.0 / 365.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const appj::Outcome<PlacedLoan> outcome = PlaceLoan(c.loan);
        ASSERT_TRUE(std::holds_alternative<PlacedLoan>(outcome))
            << std::get<appj::Refusal>(outcome).message;
        const PlacedLoan& placed = std::get<PlacedLoan>(outcome);
        EXPECT_EQ(placed.unitPeriod, c.unit) << placed.unitPeriod.Text();
        ASSERT_EQ(placed.flows.size(), static_cast<std::size_t>(c.loan.payments) + 1);
        EXPECT_EQ(placed.flows[0].kind, appj::FlowKind::Advance);
        EXPECT_EQ(placed.flows[0].amount, c.loan.amountFinanced);
        EXPECT_EQ(placed.flows[0].wholePeriods, 0);
        EXPECT_EQ(placed.flows[0].fraction, 0.0);
        for (std::size_t n = 1; n < placed.flows.size(); ++n) {
            EXPECT_EQ(placed.flows[n].kind, appj::FlowKind::Payment);
            EXPECT_EQ(placed.flows[n].wholePeriods,
                      c.firstWhole + static_cast<std::int64_t>(n) - 1);
            EXPECT_DOUBLE_EQ(placed.flows[n].fraction, c.firstFraction);
        }
    }
}

TEST(ExactApr, FirstAndFinalPaymentsComeFirstAndLast) {
    ExactAprLoan loan = loanOf(2000, 24, 100, 40);
    loan.firstPayment = 50;
    loan.finalPayment = 200;
    const PlacedLoan placed = std::get<PlacedLoan>(PlaceLoan(loan));
    ASSERT_EQ(placed.flows.size(), 25u);
    EXPECT_EQ(placed.flows[1].amount, 50);
    for (std::size_t n = 2; n < 24; ++n) {
        EXPECT_EQ(placed.flows[n].amount, 100) << n;
    }
    EXPECT_EQ(placed.flows[24].amount, 200);
    EXPECT_EQ(placed.flows[24].wholePeriods, 24);
}

// The worked examples of the stepped search, run through Calculate, beside the exact APR of the
// same loan taken from the record as the screen takes it. Where they agree within 0.005 point no
// warning is given; the long first periods and the two-year single payment part.
TEST(ExactApr, BesideTheSteppedAprOfTheWorkedExamples) {
    struct Case {
        const char* name;
        LoanCase loan;
        const char* stepped; // APR(2) as Calculate leaves it
        const char* exact;
        const char* warning; // nullptr: none
    };
    const Case cases[] = {
        {"Monthly45Days",
         {.amountFinanced = 10000, .payments = 12, .payment = 888.49, .days = 45},
         "11.1231%",
         "11.1232%",
         nullptr},
        {"Monthly15Days",
         {.amountFinanced = 10000, .payments = 12, .payment = 888.49, .days = 15},
         "13.0240%",
         "13.0240%",
         nullptr},
        {"Monthly30Days",
         {.amountFinanced = 10000, .payments = 12, .payment = 888.49, .days = 30},
         "12.0005%",
         "12.0005%",
         nullptr},
        {"IrregularFirstAndFinal40Days",
         {.amountFinanced = 2000,
          .payments = 24,
          .payment = 100,
          .days = 40,
          .firstPayment = 50.0,
          .finalPayment = 200.0},
         "18.6479%",
         "18.6483%",
         nullptr},
        {"SmallLoanIrregularFinal",
         {.amountFinanced = 500, .payments = 6, .payment = 90, .days = 30, .finalPayment = 70.0},
         "13.9733%",
         "13.9733%",
         nullptr},
        {"WeeklyTenDays",
         {.amountFinanced = 1000, .payments = 52, .payment = 21, .days = 10, .frequency = "Weekly"},
         "17.2622%",
         "17.2624%",
         nullptr},
        {"EveryTwoWeeksTwentyDays",
         {.amountFinanced = 5000,
          .payments = 26,
          .payment = 205,
          .days = 20,
          .frequency = "Every two weeks"},
         "12.0705%",
         "12.0705%",
         nullptr},
        {"EveryFourWeeksFortyDays",
         {.amountFinanced = 5000,
          .payments = 13,
          .payment = 410,
          .days = 40,
          .frequency = "Every four weeks"},
         "11.3243%",
         "11.3244%",
         nullptr},
        {"ActualDays45",
         {.amountFinanced = 1000,
          .payments = 1,
          .payment = 1100,
          .days = 45,
          .frequency = "Actual Days"},
         "81.1112%",
         "81.1111%",
         nullptr},
        {"LongFirstPeriodCrossesFromFarAway",
         {.amountFinanced = 10000, .payments = 360, .payment = 100, .days = 999},
         "8.7771%",
         "8.7946%",
         "The stepped APR of 8.7771% differs from the exact 8.7946% by 0.0175 point."},
        {"Weekly388Days",
         {.amountFinanced = 1502.50,
          .payments = 129,
          .payment = 17.30,
          .days = 388,
          .frequency = "Weekly"},
         "17.3508%",
         "17.5999%",
         "The stepped APR of 17.3508% differs from the exact 17.5999% by 0.2491 point."},
        {"ActualDaysTwoYears",
         {.amountFinanced = 1000,
          .payments = 1,
          .payment = 1500,
          .days = 730,
          .frequency = "Actual Days"},
         "25.0000%",
         "22.4745%",
         "The stepped APR of 25.0000% differs from the exact 22.4745% by 2.5255 point."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TilLoan record;
        ScriptedTilHost host{record};
        EnterLoan(record, host, c.loan);
        Calculate(record, host);
        ASSERT_EQ(host.ResultText(ResultField::APR_2), c.stepped);

        const appj::AppjResult exact = computed(ExactAprLoanOf(record, c.loan.frequency));
        EXPECT_EQ(ExactAprText(exact.apr), c.exact) << exact.apr;
        const double stepped = record.testrate * record.ratedivisor;
        const std::optional<std::string> warning = SteppedAprWarning(stepped, exact.apr);
        EXPECT_EQ(warning.value_or("(none)"), c.warning ? c.warning : "(none)")
            << "stepped " << stepped << ", exact " << exact.apr;
        EXPECT_NEAR(exact.financeCharge, record.FinanceCharge, 1e-9);
        EXPECT_EQ(exact.amountFinanced, record.PV6Loan);
    }
}

TEST(ExactApr, TheWarningThreshold) {
    EXPECT_FALSE(SteppedAprWarning(10.0, 10.005));
    EXPECT_FALSE(SteppedAprWarning(10.005, 10.0));
    ASSERT_TRUE(SteppedAprWarning(10.0, 10.0051));
    EXPECT_EQ(*SteppedAprWarning(10.0, 10.0051),
              "The stepped APR of 10.0000% differs from the exact 10.0051% by 0.0051 point.");
    EXPECT_EQ(ExactAprText(0.5), "0.5000%");
}

TEST(ExactApr, Refusals) {
    ExactAprLoan noFinanceCharge = loanOf(1200, 12, 100, 30);
    struct Case {
        ExactAprLoan loan;
        const char* message;
    };
    const Case cases[] = {
        {loanOf(1000, 12, 100, 30, "Fortnightly"),
         "The frequency must be Monthly, Weekly, Every two weeks, Every four weeks or Actual "
         "Days, not \"Fortnightly\"."},
        {loanOf(1000, 0, 100, 30), "The loan must have at least one payment."},
        {loanOf(1000, 12, 100, 0), "The first period must be at least one day long."},
        {loanOf(1000, 2, 600, 45, "Actual Days"),
         "An Actual Days loan is a single payment, not 2 payments."},
        {noFinanceCharge, nullptr},
    };
    for (const Case& c : cases) {
        const appj::Outcome<appj::AppjResult> outcome = ComputeExactApr(c.loan);
        ASSERT_TRUE(std::holds_alternative<appj::Refusal>(outcome)) << c.loan.frequency;
        const std::string& message = std::get<appj::Refusal>(outcome).message;
        if (c.message != nullptr) {
            EXPECT_EQ(message, c.message);
        } else {
            // The engine's own refusal comes back as it stands.
            EXPECT_NE(message.find("finance charge"), std::string::npos) << message;
        }
    }
}

// The loan of 10,000.00 in 12 monthly payments of 888.49 after 45 days: exact APR 11.1232%,
// finance charge 661.88.
TEST(ExactApr, VerdictsOnTheDisclosedFigures) {
    const ExactAprLoan loan = loanOf(10000, 12, 888.49, 45);
    struct Case {
        const char* name;
        tolerance::Disclosed disclosed;
        const char* aprSentence;    // nullptr: no APR disclosed
        const char* chargeSentence; // nullptr: no finance charge disclosed
    };
    const Case cases[] = {
        {"understated within 1/8 point; the charge exact", disclosed(11.00, 661.88),
         "The disclosed APR of 11.00% is understated by 0.1232 point; 12 CFR 1026.22(a)(2) "
         "allows 0.125 point: accurate.",
         "The disclosed finance charge of $661.88 is exact; 12 CFR 1026.18(d)(2) allows $10.00: "
         "accurate."},
        {"overstated beyond 1/8 point; the charge overstated within $10", disclosed(11.25, 670.00),
         "The disclosed APR of 11.25% is overstated by 0.1268 point; 12 CFR 1026.22(a)(2) "
         "allows 0.125 point: not accurate.",
         "The disclosed finance charge of $670.00 is overstated by $8.12; 12 CFR 1026.18(d)(2) "
         "allows $10.00: accurate."},
        {"the charge understated beyond $10", disclosed(std::nullopt, 650.00), nullptr,
         "The disclosed finance charge of $650.00 is understated by $11.88; 12 CFR "
         "1026.18(d)(2) allows $10.00: not accurate."},
        {"secured by a dwelling: understated by $90", disclosed(std::nullopt, 571.88, true),
         nullptr,
         "The disclosed finance charge of $571.88 is understated by $90.00; 12 CFR "
         "1026.18(d)(1) allows an understatement of up to $100.00: accurate."},
        {"secured by a dwelling: understated by $110", disclosed(std::nullopt, 551.88, true),
         nullptr,
         "The disclosed finance charge of $551.88 is understated by $110.00; 12 CFR "
         "1026.18(d)(1) allows an understatement of up to $100.00: not accurate."},
        {"secured by a dwelling: overstated by $500", disclosed(std::nullopt, 1161.88, true),
         nullptr,
         "The disclosed finance charge of $1,161.88 is overstated by $500.00; 12 CFR "
         "1026.18(d)(1) allows any overstatement: accurate."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const appj::Outcome<TilDisclosureCheck> outcome = CheckTilDisclosure(loan, c.disclosed);
        ASSERT_TRUE(std::holds_alternative<TilDisclosureCheck>(outcome));
        const TilDisclosureCheck& check = std::get<TilDisclosureCheck>(outcome);
        EXPECT_EQ(ExactAprText(check.exact.apr), "11.1232%");
        EXPECT_FALSE(check.exact.shape.irregular);
        ASSERT_EQ(check.verdicts.apr.has_value(), c.aprSentence != nullptr);
        if (c.aprSentence != nullptr) {
            EXPECT_EQ(check.verdicts.apr->sentence, c.aprSentence);
        }
        ASSERT_EQ(check.verdicts.financeCharge.has_value(), c.chargeSentence != nullptr);
        if (c.chargeSentence != nullptr) {
            EXPECT_EQ(check.verdicts.financeCharge->sentence, c.chargeSentence);
        }
    }
}

// Secured by a dwelling, an APR beyond 1/8 point is still accurate when it is the rate the
// disclosed (accurate) finance charge gives, 12 CFR 1026.22(a)(4).
TEST(ExactApr, DwellingAprOfTheDisclosedFinanceCharge) {
    const ExactAprLoan loan = loanOf(10000, 12, 888.49, 45);
    // A finance charge understated by $90 gives a lower rate; disclose that rate.
    const TilDisclosureCheck first = std::get<TilDisclosureCheck>(
        CheckTilDisclosure(loan, disclosed(std::nullopt, 571.88, true)));
    const double rateOfCharge = std::get<double>(appj::AprForFinanceCharge(first.exact, 571.88));
    ASSERT_GT(first.exact.apr - rateOfCharge, 0.125);
    const double disclosedApr = std::round(rateOfCharge * 100.0) / 100.0;
    const TilDisclosureCheck check = std::get<TilDisclosureCheck>(
        CheckTilDisclosure(loan, disclosed(disclosedApr, 571.88, true)));
    ASSERT_TRUE(check.verdicts.apr);
    EXPECT_TRUE(check.verdicts.apr->accurate) << check.verdicts.apr->sentence;
    EXPECT_EQ(check.verdicts.apr->rule, "12 CFR 1026.22(a)(4)") << check.verdicts.apr->sentence;
    // Not secured by a dwelling, the same figures are beyond the general tolerance.
    const TilDisclosureCheck unsecured =
        std::get<TilDisclosureCheck>(CheckTilDisclosure(loan, disclosed(disclosedApr, 571.88)));
    EXPECT_FALSE(unsecured.verdicts.apr->accurate) << unsecured.verdicts.apr->sentence;
    EXPECT_EQ(unsecured.verdicts.apr->rule, "12 CFR 1026.22(a)(2)");
}

} // namespace
} // namespace ravelle::til::testing
