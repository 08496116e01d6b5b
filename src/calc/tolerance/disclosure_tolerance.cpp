// Regulation Z's tolerances for a disclosed APR and finance charge.
#include "calc/tolerance/disclosure_tolerance.h"

#include "common/display_format.h"
#include "common/number_reading.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace ravelle::tolerance {
namespace {

constexpr const char* kRuleA2 = "12 CFR 1026.22(a)(2)";
constexpr const char* kRuleA3 = "12 CFR 1026.22(a)(3)";
constexpr const char* kRuleA4 = "12 CFR 1026.22(a)(4)";
constexpr const char* kRuleA5 = "12 CFR 1026.22(a)(5)";
constexpr const char* kRuleD1 = "12 CFR 1026.18(d)(1)";
constexpr const char* kRuleD2 = "12 CFR 1026.18(d)(2)";

// Money is compared in whole cents (an amount beyond any loan counts as the largest there is).
std::int64_t cents(double dollars) {
    constexpr double kLimit = 1e15;
    if (std::isnan(dollars)) {
        return 0;
    }
    return std::llround(std::clamp(dollars, -kLimit, kLimit) * 100.0);
}

Direction rateDirection(double actual, double disclosed) {
    if (std::abs(disclosed - actual) <= kRateComparisonMargin) {
        return Direction::Exact;
    }
    return disclosed < actual ? Direction::Understated : Direction::Overstated;
}

Direction moneyDirection(double actual, double disclosed) {
    const std::int64_t difference = cents(disclosed) - cents(actual);
    return difference == 0  ? Direction::Exact
           : difference < 0 ? Direction::Understated
                            : Direction::Overstated;
}

std::string percent(double value, int decimals) {
    return Format(value,
                  "#0." + std::string(static_cast<std::size_t>(std::max(decimals, 0)), '0')) +
           "%";
}

std::string dollars(double value) {
    return Format(value, "$#,##0.00");
}

std::string verdictWord(bool accurate) {
    return accurate ? "accurate." : "not accurate.";
}

// "is understated by 0.1232 point" / "is exact".
std::string misstatement(Direction direction, const std::string& difference) {
    if (direction == Direction::Exact) {
        return "is exact";
    }
    return std::string("is ") + DirectionWord(direction) + " by " + difference;
}

Verdict aprVerdict(const AprDisclosure& disclosure, const char* rule, double tolerance,
                   bool accurate, const std::string& allows) {
    Verdict verdict;
    verdict.accurate = accurate;
    verdict.rule = rule;
    verdict.tolerance = tolerance;
    verdict.direction = rateDirection(disclosure.actual, disclosure.disclosed);
    verdict.difference = verdict.direction == Direction::Exact
                             ? 0.0
                             : std::abs(disclosure.disclosed - disclosure.actual);
    verdict.sentence =
        "The disclosed APR of " +
        percent(disclosure.disclosed, std::max(disclosure.disclosedDecimals, 2)) + " " +
        misstatement(verdict.direction, Format(verdict.difference, "#0.0000") + " point") + "; " +
        rule + " allows " + allows + ": " + verdictWord(accurate);
    return verdict;
}

} // namespace

const char* DirectionWord(Direction direction) {
    switch (direction) {
    case Direction::Understated:
        return "understated";
    case Direction::Overstated:
        return "overstated";
    case Direction::Exact:
        return "exact";
    }
    return "";
}

bool AprWithinGeneralTolerance(double actualApr, double disclosedApr) {
    return std::abs(disclosedApr - actualApr) <= kGeneralAprTolerance + kRateComparisonMargin;
}

bool AprWithinIrregularTolerance(double actualApr, double disclosedApr) {
    return std::abs(disclosedApr - actualApr) <= kIrregularAprTolerance + kRateComparisonMargin;
}

bool AprResultsFromDisclosedFinanceCharge(double disclosedApr, int disclosedDecimals,
                                          double aprOfDisclosedFinanceCharge) {
    const double halfUnit = 0.5 * std::pow(10.0, -std::clamp(disclosedDecimals, 0, 6));
    return std::abs(disclosedApr - aprOfDisclosedFinanceCharge) <= halfUnit + kRateComparisonMargin;
}

bool AprBetweenActualAndFinanceChargeRate(double actualApr, double disclosedApr,
                                          double aprOfDisclosedFinanceCharge,
                                          Direction financeChargeDirection) {
    const double low = std::min(actualApr, aprOfDisclosedFinanceCharge) - kRateComparisonMargin;
    const double high = std::max(actualApr, aprOfDisclosedFinanceCharge) + kRateComparisonMargin;
    const bool between = disclosedApr >= low && disclosedApr <= high;
    switch (financeChargeDirection) {
    case Direction::Understated: // (i)
        return between && disclosedApr <= actualApr + kRateComparisonMargin;
    case Direction::Overstated: // (ii)
        return between && disclosedApr >= actualApr - kRateComparisonMargin;
    case Direction::Exact: // a finance charge calculated correctly has no (a)(5)
        return false;
    }
    return false;
}

bool FinanceChargeWithinDwellingTolerance(double actualFinanceCharge,
                                          double disclosedFinanceCharge) {
    return cents(actualFinanceCharge) - cents(disclosedFinanceCharge) <=
           cents(kDwellingFinanceChargeUnderstatement);
}

double OtherCreditFinanceChargeTolerance(double amountFinanced) {
    return cents(amountFinanced) <= cents(1000.0) ? 5.0 : 10.0;
}

bool FinanceChargeWithinOtherTolerance(double actualFinanceCharge, double disclosedFinanceCharge,
                                       double amountFinanced) {
    return std::llabs(cents(disclosedFinanceCharge) - cents(actualFinanceCharge)) <=
           cents(OtherCreditFinanceChargeTolerance(amountFinanced));
}

Verdict JudgeFinanceCharge(const FinanceChargeDisclosure& disclosure) {
    Verdict verdict;
    verdict.direction = moneyDirection(disclosure.actual, disclosure.disclosed);
    verdict.difference =
        static_cast<double>(std::llabs(cents(disclosure.disclosed) - cents(disclosure.actual))) /
        100.0;
    std::string allows;
    if (disclosure.securedByDwelling) {
        verdict.rule = kRuleD1;
        verdict.tolerance = kDwellingFinanceChargeUnderstatement;
        verdict.accurate =
            FinanceChargeWithinDwellingTolerance(disclosure.actual, disclosure.disclosed);
        allows = verdict.direction == Direction::Overstated
                     ? "any overstatement"
                     : "an understatement of up to " + dollars(verdict.tolerance);
    } else {
        verdict.rule = kRuleD2;
        verdict.tolerance = OtherCreditFinanceChargeTolerance(disclosure.amountFinanced);
        verdict.accurate = FinanceChargeWithinOtherTolerance(
            disclosure.actual, disclosure.disclosed, disclosure.amountFinanced);
        allows = dollars(verdict.tolerance);
    }
    verdict.sentence = "The disclosed finance charge of " + dollars(disclosure.disclosed) + " " +
                       misstatement(verdict.direction, dollars(verdict.difference)) + "; " +
                       verdict.rule + " allows " + allows + ": " + verdictWord(verdict.accurate);
    return verdict;
}

Verdict JudgeApr(const AprDisclosure& disclosure) {
    const bool irregular = disclosure.irregularTransaction;
    const char* baseRule = irregular ? kRuleA3 : kRuleA2;
    const double baseTolerance = irregular ? kIrregularAprTolerance : kGeneralAprTolerance;
    const bool withinBase =
        irregular ? AprWithinIrregularTolerance(disclosure.actual, disclosure.disclosed)
                  : AprWithinGeneralTolerance(disclosure.actual, disclosure.disclosed);
    const Verdict base = aprVerdict(disclosure, baseRule, baseTolerance, withinBase,
                                    NumberText(baseTolerance) + " point");
    if (withinBase || !disclosure.securedByDwelling || !disclosure.financeCharge ||
        !disclosure.aprOfDisclosedFinanceCharge || disclosure.financeCharge->rule != kRuleD1 ||
        !disclosure.financeCharge->accurate) {
        return base;
    }
    const double rateOfCharge = *disclosure.aprOfDisclosedFinanceCharge;
    const double distance = std::abs(disclosure.actual - rateOfCharge);
    if (AprResultsFromDisclosedFinanceCharge(disclosure.disclosed, disclosure.disclosedDecimals,
                                             rateOfCharge)) {
        return aprVerdict(disclosure, kRuleA4, distance, true,
                          "the " + percent(rateOfCharge, 4) +
                              " that the disclosed finance charge gives");
    }
    const Direction chargeDirection = disclosure.financeCharge->direction;
    if (AprBetweenActualAndFinanceChargeRate(disclosure.actual, disclosure.disclosed, rateOfCharge,
                                             chargeDirection)) {
        return aprVerdict(disclosure, kRuleA5, distance, true,
                          std::string(chargeDirection == Direction::Understated ? "down" : "up") +
                              " to " + percent(rateOfCharge, 4) +
                              ", the rate of the disclosed finance charge");
    }
    return base;
}

Verdicts JudgeDisclosure(const appj::AppjResult& result, const Disclosed& disclosed) {
    Verdicts verdicts;
    if (disclosed.financeCharge) {
        verdicts.financeCharge =
            JudgeFinanceCharge({.actual = result.financeCharge,
                                .disclosed = *disclosed.financeCharge,
                                .amountFinanced = result.amountFinanced,
                                .securedByDwelling = disclosed.securedByDwelling});
    }
    if (disclosed.apr) {
        AprDisclosure apr;
        apr.actual = result.apr;
        apr.disclosed = *disclosed.apr;
        apr.disclosedDecimals = disclosed.aprDecimals;
        apr.irregularTransaction = result.shape.irregular;
        apr.securedByDwelling = disclosed.securedByDwelling;
        apr.financeCharge = verdicts.financeCharge;
        if (disclosed.securedByDwelling && disclosed.financeCharge) {
            const appj::Outcome<double> rate =
                appj::AprForFinanceCharge(result, *disclosed.financeCharge);
            if (const double* value = std::get_if<double>(&rate)) {
                apr.aprOfDisclosedFinanceCharge = *value;
            }
        }
        verdicts.apr = JudgeApr(apr);
    }
    return verdicts;
}

} // namespace ravelle::tolerance
