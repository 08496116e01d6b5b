// The general equation of Appendix J (b)(8) and its bracketed solve (formulas in the header).
#include "calc/appj/rate_equation.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace ravelle::appj {
namespace {

// Neither a step nor the bracket can resolve a rate more finely than a few units in its last place.
double stepTolerance(double rate) {
    return std::max(kRateTolerance / 10.0, 4.0 * std::numeric_limits<double>::epsilon() * rate);
}

Refusal unsettled() {
    return {"The search for the rate did not settle within " + std::to_string(kMaxSolveSteps) +
                " steps; please check the amounts and dates.",
            std::nullopt};
}

} // namespace

RateEquation::RateEquation(std::vector<EquationTerm> terms) : terms_(std::move(terms)) {
    const auto earlier = [](const EquationTerm& a, const EquationTerm& b) {
        return a.wholePeriods < b.wholePeriods;
    };
    if (!std::is_sorted(terms_.begin(), terms_.end(), earlier)) {
        std::stable_sort(terms_.begin(), terms_.end(), earlier);
    }
    for (const EquationTerm& term : terms_) {
        atZero_ += term.amount;
    }
}

RateEquation::Value RateEquation::At(double rate) const {
    const double growth = 1.0 + rate;
    const double discount = 1.0 / growth;
    double discountPower = 1.0; // (1 + i)^-t for the current t
    std::int64_t currentPeriods = 0;
    double currentFraction = 0.0;
    double fractionDiscount = 1.0; // 1 / (1 + f i)
    double fractionShare = 0.0;    // f / (1 + f i)
    Value result;
    for (const EquationTerm& term : terms_) {
        if (term.wholePeriods != currentPeriods) {
            const std::int64_t step = term.wholePeriods - currentPeriods;
            discountPower *= step == 1 ? discount : std::pow(discount, static_cast<double>(step));
            currentPeriods = term.wholePeriods;
        }
        if (term.fraction != currentFraction) {
            fractionDiscount = 1.0 / (1.0 + term.fraction * rate);
            fractionShare = term.fraction * fractionDiscount;
            currentFraction = term.fraction;
        }
        const double present = term.amount * discountPower * fractionDiscount;
        result.value += present;
        result.derivative -=
            present * (fractionShare + static_cast<double>(term.wholePeriods) * discount);
    }
    return result;
}

double RateEquation::SimpleInterestEstimate() const {
    double weighted = 0.0;
    for (const EquationTerm& term : terms_) {
        weighted += term.amount * (static_cast<double>(term.wholePeriods) + term.fraction);
    }
    return atZero_ / weighted;
}

Outcome<RateSolution> SolveUnitPeriodRate(const RateEquation& equation) {
    if (!(equation.AtZero() > 0.0)) {
        return Refusal{"The payments do not exceed the advances: there is no finance charge and so "
                       "no annual percentage rate.",
                       std::nullopt};
    }
    int steps = 0;
    double low = 0.0; // E(low) > 0
    double estimate = equation.SimpleInterestEstimate();
    if (!std::isfinite(estimate) || estimate <= 0.0) {
        estimate = 0.01;
    }

    // Bracket: double the estimate until E turns negative (or lands on the root).
    double rate = std::min(estimate, kMaxUnitPeriodRate);
    RateEquation::Value at = equation.At(rate);
    ++steps;
    while (at.value > 0.0) {
        low = rate;
        if (rate >= kMaxUnitPeriodRate) {
            return Refusal{"No rate up to 1,000,000% per unit-period balances the payments against "
                           "the advances; please check the amounts and dates.",
                           std::nullopt};
        }
        if (steps >= kMaxSolveSteps) {
            return unsettled();
        }
        rate = std::min(rate * 2.0, kMaxUnitPeriodRate);
        at = equation.At(rate);
        ++steps;
    }
    double high = rate; // E(high) <= 0
    if (at.value == 0.0) {
        return RateSolution{rate, steps};
    }

    // Refine: Newton steps inside [low, high], bisection when a step would leave it.
    while (steps < kMaxSolveSteps) {
        double next = rate - at.value / at.derivative;
        if (!(at.derivative < 0.0) || !(next > low && next < high)) {
            next = 0.5 * (low + high);
        }
        if (std::abs(next - rate) <= stepTolerance(rate) || high - low <= stepTolerance(high)) {
            return RateSolution{next, steps};
        }
        rate = next;
        at = equation.At(rate);
        ++steps;
        if (at.value == 0.0) {
            return RateSolution{rate, steps};
        }
        (at.value > 0.0 ? low : high) = rate;
    }
    return unsettled();
}

} // namespace ravelle::appj
