// The disclosure tolerances of Regulation Z, rule by rule, with the regulation's and the official
// commentary's own examples beside the rows, and the verdicts on a computed transaction.
#include "calc/tolerance/disclosure_tolerance.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace ravelle::tolerance {
namespace {

using appj::AppjResult;
using appj::FlowKind;
using appj::FlowLine;
using appj::Transaction;
using appj::UnitPeriod;

struct AprCase {
    const char* example;
    double actual;
    double disclosed;
    bool accurate;
    const char* rule;
};

void expectAprVerdicts(const std::vector<AprCase>& cases, const AprDisclosure& setting) {
    for (const AprCase& c : cases) {
        AprDisclosure disclosure = setting;
        disclosure.actual = c.actual;
        disclosure.disclosed = c.disclosed;
        const Verdict verdict = JudgeApr(disclosure);
        EXPECT_EQ(verdict.accurate, c.accurate) << c.example << "\n" << verdict.sentence;
        EXPECT_EQ(verdict.rule, c.rule) << c.example << "\n" << verdict.sentence;
    }
}

TEST(AprTolerance, OneEighthOfAPointInARegularTransaction) {
    // Comment 14(a)-2, on the same 1/8-point tolerance: "an exact annual percentage rate of
    // 14.33333% may be stated as 14.33% or as 14.3%, or even as 14 1/4%; but it could not be
    // stated as 14.2% or 14%, since each varies by more than the permitted tolerance."
    // 12 CFR 1026.22(a)(2): "not more than 1/8 of 1 percentage point above or below".
    expectAprVerdicts(
        {
            {"14.33333% stated as 14.33%", 14.33333, 14.33, true, "12 CFR 1026.22(a)(2)"},
            {"14.33333% stated as 14.3%", 14.33333, 14.3, true, "12 CFR 1026.22(a)(2)"},
            {"14.33333% stated as 14 1/4%", 14.33333, 14.25, true, "12 CFR 1026.22(a)(2)"},
            {"14.33333% not as 14.2%", 14.33333, 14.2, false, "12 CFR 1026.22(a)(2)"},
            {"14.33333% not as 14%", 14.33333, 14.0, false, "12 CFR 1026.22(a)(2)"},
            {"exactly 1/8 point above", 10.0, 10.125, true, "12 CFR 1026.22(a)(2)"},
            {"a ten-thousandth more", 10.0, 10.1251, false, "12 CFR 1026.22(a)(2)"},
        },
        {});
}

TEST(AprTolerance, OneQuarterOfAPointInAnIrregularTransaction) {
    // 12 CFR 1026.22(a)(3): "In an irregular transaction, the annual percentage rate shall be
    // considered accurate if it is not more than 1/4 of 1 percentage point above or below".
    AprDisclosure irregular;
    irregular.irregularTransaction = true;
    expectAprVerdicts(
        {
            {"1/4 point above", 9.0, 9.25, true, "12 CFR 1026.22(a)(3)"},
            {"1/4 point below", 9.0, 8.75, true, "12 CFR 1026.22(a)(3)"},
            {"beyond 1/4 point", 9.0, 9.26, false, "12 CFR 1026.22(a)(3)"},
        },
        irregular);
}

TEST(AprTolerance, MortgageRateOfTheDisclosedFinanceCharge) {
    // Comment 22(a)(5)-1: "In an irregular transaction subject to a 1/4 of 1 percentage point
    // tolerance, if the actual annual percentage rate is 9.00 percent and a $75 omission from the
    // finance charge corresponds to a rate of 8.50 percent that is considered accurate under
    // § 1026.22(a)(4), a disclosed APR of 8.65 percent is within the tolerance in
    // § 1026.22(a)(5). In this example of an understated finance charge, a disclosed annual
    // percentage rate below 8.50 or above 9.25 percent will not be considered accurate."
    AprDisclosure mortgage;
    mortgage.irregularTransaction = true;
    mortgage.securedByDwelling = true;
    mortgage.financeCharge = JudgeFinanceCharge({.actual = 1075.0,
                                                 .disclosed = 1000.0,
                                                 .amountFinanced = 90000.0,
                                                 .securedByDwelling = true});
    mortgage.aprOfDisclosedFinanceCharge = 8.50;
    expectAprVerdicts(
        {
            {"8.65% between the rate of the finance charge and the actual rate", 9.0, 8.65, true,
             "12 CFR 1026.22(a)(5)"},
            {"8.74%, still between them", 9.0, 8.74, true, "12 CFR 1026.22(a)(5)"},
            {"8.50%, the rate the disclosed finance charge gives", 9.0, 8.50, true,
             "12 CFR 1026.22(a)(4)"},
            {"below 8.50%", 9.0, 8.49, false, "12 CFR 1026.22(a)(3)"},
            {"9.25%, within 1/4 point", 9.0, 9.25, true, "12 CFR 1026.22(a)(3)"},
            {"above 9.25%", 9.0, 9.26, false, "12 CFR 1026.22(a)(3)"},
        },
        mortgage);

    const Verdict between = [&] {
        AprDisclosure disclosure = mortgage;
        disclosure.actual = 9.0;
        disclosure.disclosed = 8.65;
        return JudgeApr(disclosure);
    }();
    EXPECT_EQ(between.sentence,
              "The disclosed APR of 8.65% is understated by 0.3500 point; 12 CFR 1026.22(a)(5) "
              "allows down to 8.5000%, the rate of the disclosed finance charge: accurate.");
    EXPECT_EQ(between.direction, Direction::Understated);
    EXPECT_DOUBLE_EQ(between.tolerance, 0.5);

    // Without the dwelling, or with a finance charge off by more than $100, only (a)(3) is left.
    AprDisclosure unsecured = mortgage;
    unsecured.securedByDwelling = false;
    AprDisclosure farOff = mortgage;
    farOff.financeCharge = JudgeFinanceCharge({.actual = 1150.0,
                                               .disclosed = 1000.0,
                                               .amountFinanced = 90000.0,
                                               .securedByDwelling = true});
    expectAprVerdicts(
        {{"8.65%, not secured by a dwelling", 9.0, 8.65, false, "12 CFR 1026.22(a)(3)"}},
        unsecured);
    expectAprVerdicts(
        {{"8.65%, finance charge understated by $150", 9.0, 8.65, false, "12 CFR 1026.22(a)(3)"}},
        farOff);
}

TEST(AprTolerance, SentenceInTheFormTheScreensShow) {
    AprDisclosure disclosure;
    disclosure.actual = 11.12316;
    disclosure.disclosed = 11.00;
    EXPECT_EQ(JudgeApr(disclosure).sentence,
              "The disclosed APR of 11.00% is understated by 0.1232 point; 12 CFR 1026.22(a)(2) "
              "allows 0.125 point: accurate.");
    disclosure.disclosed = 11.375;
    disclosure.disclosedDecimals = 3;
    EXPECT_EQ(JudgeApr(disclosure).sentence,
              "The disclosed APR of 11.375% is overstated by 0.2518 point; 12 CFR 1026.22(a)(2) "
              "allows 0.125 point: not accurate.");
    disclosure.disclosed = 11.12316;
    EXPECT_EQ(JudgeApr(disclosure).direction, Direction::Exact);
}

TEST(FinanceChargeTolerance, OtherCreditFiveOrTenDollars) {
    // 12 CFR 1026.18(d)(2): "in a transaction involving an amount financed of $1,000 or less, it
    // is not more than $5 above or below the amount required to be disclosed; or, in a
    // transaction involving an amount financed of more than $1,000, it is not more than $10 above
    // or below".
    struct Case {
        double amountFinanced;
        double actual;
        double disclosed;
        bool accurate;
        double tolerance;
        const char* sentence;
    };
    const Case cases[] = {
        {1000.00, 120.00, 115.00, true, 5.0,
         "The disclosed finance charge of $115.00 is understated by $5.00; 12 CFR 1026.18(d)(2) "
         "allows $5.00: accurate."},
        {1000.00, 120.00, 125.01, false, 5.0,
         "The disclosed finance charge of $125.01 is overstated by $5.01; 12 CFR 1026.18(d)(2) "
         "allows $5.00: not accurate."},
        {1000.01, 120.00, 130.00, true, 10.0,
         "The disclosed finance charge of $130.00 is overstated by $10.00; 12 CFR 1026.18(d)(2) "
         "allows $10.00: accurate."},
        {5000.00, 520.00, 509.99, false, 10.0,
         "The disclosed finance charge of $509.99 is understated by $10.01; 12 CFR 1026.18(d)(2) "
         "allows $10.00: not accurate."},
        {5000.00, 520.00, 520.00, true, 10.0,
         "The disclosed finance charge of $520.00 is exact; 12 CFR 1026.18(d)(2) allows $10.00: "
         "accurate."},
    };
    for (const Case& c : cases) {
        const Verdict verdict = JudgeFinanceCharge({.actual = c.actual,
                                                    .disclosed = c.disclosed,
                                                    .amountFinanced = c.amountFinanced,
                                                    .securedByDwelling = false});
        EXPECT_EQ(verdict.accurate, c.accurate) << c.sentence;
        EXPECT_EQ(verdict.tolerance, c.tolerance) << c.sentence;
        EXPECT_EQ(verdict.sentence, c.sentence);
    }
}

TEST(FinanceChargeTolerance, DwellingUnderstatedByNoMoreThanOneHundredOrOverstated) {
    // 12 CFR 1026.18(d)(1): "shall be treated as accurate if the amount disclosed as the finance
    // charge: (i) Is understated by no more than $100; or (ii) Is greater than the amount
    // required to be disclosed."
    struct Case {
        double actual;
        double disclosed;
        bool accurate;
        Direction direction;
        const char* sentence;
    };
    const Case cases[] = {
        {90500.00, 90400.00, true, Direction::Understated,
         "The disclosed finance charge of $90,400.00 is understated by $100.00; 12 CFR "
         "1026.18(d)(1) allows an understatement of up to $100.00: accurate."},
        {90500.00, 90399.99, false, Direction::Understated,
         "The disclosed finance charge of $90,399.99 is understated by $100.01; 12 CFR "
         "1026.18(d)(1) allows an understatement of up to $100.00: not accurate."},
        {90500.00, 92000.00, true, Direction::Overstated,
         "The disclosed finance charge of $92,000.00 is overstated by $1,500.00; 12 CFR "
         "1026.18(d)(1) allows any overstatement: accurate."},
    };
    for (const Case& c : cases) {
        const Verdict verdict = JudgeFinanceCharge({.actual = c.actual,
                                                    .disclosed = c.disclosed,
                                                    .amountFinanced = 150000.0,
                                                    .securedByDwelling = true});
        EXPECT_EQ(verdict.accurate, c.accurate) << c.sentence;
        EXPECT_EQ(verdict.direction, c.direction) << c.sentence;
        EXPECT_EQ(verdict.rule, "12 CFR 1026.18(d)(1)");
        EXPECT_EQ(verdict.sentence, c.sentence);
    }
}

AppjResult computed(const Transaction& transaction) {
    const appj::Outcome<AppjResult> outcome = appj::ComputeAppj(transaction);
    if (const appj::Refusal* refusal = std::get_if<appj::Refusal>(&outcome)) {
        ADD_FAILURE() << refusal->message;
        return {};
    }
    return std::get<AppjResult>(outcome);
}

Transaction loan(double advanced, double payment, int payments) {
    FlowLine advance;
    advance.kind = FlowKind::Advance;
    advance.date = CalendarDate::FromYmd(2026, 1, 10);
    advance.amount = advanced;
    FlowLine series;
    series.date = CalendarDate::FromYmd(2026, 2, 10);
    series.amount = payment;
    series.count = payments;
    series.frequency = UnitPeriod::Months(1);
    Transaction transaction;
    transaction.lines = {advance, series};
    return transaction;
}

// The APR as a disclosure states it: two decimals.
double disclosedTwoDecimals(double apr) {
    return std::round(apr * 100.0) / 100.0;
}

TEST(DisclosureVerdicts, TheRateOfAnUnderstatedFinanceChargeOnAMortgage) {
    // Comment 22(a)(4)-1: "If a creditor improperly omits a $75 fee from the finance charge on a
    // regular transaction, the understated finance charge is considered accurate under
    // § 1026.18(d)(1), and the annual percentage rate corresponding to that understated finance
    // charge also is considered accurate even if it falls outside the tolerance of 1/8 of 1
    // percentage point provided under § 1026.22(a)(2). Because a $75 error was made, an annual
    // percentage rate corresponding to a $100 understatement of the finance charge would not be
    // considered accurate."
    const AppjResult result = computed(loan(2000.00, 180.00, 12)); // finance charge 160.00
    // The $75 fee counted in the amount financed: 2,075.00 advanced for the same payments.
    const double rateOmitting75 = disclosedTwoDecimals(computed(loan(2075.00, 180.00, 12)).apr);
    const double rateOmitting100 = disclosedTwoDecimals(computed(loan(2100.00, 180.00, 12)).apr);
    ASSERT_GT(result.apr - rateOmitting75, 0.125) << "the example needs a rate beyond (a)(2)";

    Disclosed disclosed;
    disclosed.securedByDwelling = true;
    disclosed.financeCharge = 85.00;
    disclosed.apr = rateOmitting75;
    const Verdicts omitting75 = JudgeDisclosure(result, disclosed);
    ASSERT_TRUE(omitting75.apr && omitting75.financeCharge);
    EXPECT_TRUE(omitting75.financeCharge->accurate) << omitting75.financeCharge->sentence;
    EXPECT_TRUE(omitting75.apr->accurate) << omitting75.apr->sentence;
    EXPECT_EQ(omitting75.apr->rule, "12 CFR 1026.22(a)(4)") << omitting75.apr->sentence;

    disclosed.apr = rateOmitting100;
    const Verdicts omitting100 = JudgeDisclosure(result, disclosed);
    EXPECT_FALSE(omitting100.apr->accurate) << omitting100.apr->sentence;
    EXPECT_EQ(omitting100.apr->rule, "12 CFR 1026.22(a)(2)");

    // Not secured by a dwelling, the same disclosure has only the 1/8 point.
    disclosed.securedByDwelling = false;
    disclosed.apr = rateOmitting75;
    const Verdicts unsecured = JudgeDisclosure(result, disclosed);
    EXPECT_FALSE(unsecured.apr->accurate) << unsecured.apr->sentence;
    EXPECT_FALSE(unsecured.financeCharge->accurate) << unsecured.financeCharge->sentence;
}

TEST(DisclosureVerdicts, TheTwentyFourMonthLoan) {
    const AppjResult result = computed(loan(5000.00, 230.00, 24));
    Disclosed disclosed;
    disclosed.apr = 9.50;
    disclosed.financeCharge = 520.00;
    const Verdicts verdicts = JudgeDisclosure(result, disclosed);
    ASSERT_TRUE(verdicts.apr && verdicts.financeCharge);
    EXPECT_EQ(verdicts.apr->sentence,
              "The disclosed APR of 9.50% is understated by 0.1857 point; 12 CFR 1026.22(a)(2) "
              "allows 0.125 point: not accurate.");
    EXPECT_EQ(verdicts.apr->direction, Direction::Understated);
    EXPECT_NEAR(verdicts.apr->difference, result.apr - 9.50, 1e-12);
    EXPECT_EQ(verdicts.financeCharge->sentence,
              "The disclosed finance charge of $520.00 is exact; 12 CFR 1026.18(d)(2) allows "
              "$10.00: accurate.");

    disclosed.apr.reset();
    EXPECT_FALSE(JudgeDisclosure(result, disclosed).apr);
}

} // namespace
} // namespace ravelle::tolerance
