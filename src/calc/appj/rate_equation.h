// The general equation of 12 CFR 1026, Appendix J (b)(8), and its solution for the unit-period
// rate.
//
// With i the rate per unit-period, the advances A_k made q_k whole unit-periods and the fraction
// e_k of one after the term begins, and the payments P_j made t_j whole unit-periods and f_j of
// one after it, the equation is
//
//   sum_k A_k / ((1 + e_k i)(1 + i)^q_k)  =  sum_j P_j / ((1 + f_j i)(1 + i)^t_j)
//
// (whole unit-periods at compound interest, the fraction at simple interest, (b)(6)). Written as
// one sum over every flow, payments positive and advances negative,
//
//   E(i)  = sum_n a_n / ((1 + f_n i)(1 + i)^t_n)
//   E'(i) = -sum_n a_n / ((1 + f_n i)(1 + i)^t_n) * (f_n / (1 + f_n i) + t_n / (1 + i)),
//
// E(0) is the finance charge. The solve brackets the root first (from E(0) > 0, doubling a
// simple-interest estimate until E turns negative), then refines it by Newton steps kept inside
// the bracket, bisecting whenever a step would leave it, until a step moves the rate by less than
// kRateTolerance / 10.
#pragma once

#include "calc/appj/refusal.h"

#include <cstdint>
#include <vector>

namespace ravelle::appj {

// The rate is found to within this much per unit-period.
inline constexpr double kRateTolerance = 1e-12;
// Evaluations of E allowed to bracket and refine one rate.
inline constexpr int kMaxSolveSteps = 200;
// The largest rate per unit-period searched: 1,000,000%.
inline constexpr double kMaxUnitPeriodRate = 1e4;

struct EquationTerm {
    std::int64_t wholePeriods = 0; // t_n
    double fraction = 0.0;         // f_n
    double amount = 0.0;           // a_n: a payment positive, an advance negative
};

class RateEquation {
public:
    // Terms are kept ordered by whole unit-periods, so that (1 + i)^-t_n is a running product
    // rather than a power per term.
    explicit RateEquation(std::vector<EquationTerm> terms);

    struct Value {
        double value = 0.0;      // E(i)
        double derivative = 0.0; // E'(i)
    };
    Value At(double rate) const;

    // E(0): the payments less the advances, the finance charge.
    double AtZero() const { return atZero_; }

    // The rate of simple interest on the balances: E(0) / sum_n a_n (t_n + f_n), the rate at which
    // E's first-order expansion vanishes.
    double SimpleInterestEstimate() const;

private:
    std::vector<EquationTerm> terms_;
    double atZero_ = 0.0;
};

struct RateSolution {
    double rate = 0.0; // per unit-period
    int steps = 0;     // evaluations of E
};

// A positive root, refined inside the first bracket found by doubling the simple-interest
// estimate (the only root when every advance comes before every payment), to kRateTolerance.
// Refused when E(0) is not positive, when no rate up to kMaxUnitPeriodRate makes E negative, and
// when the refinement has not settled within kMaxSolveSteps evaluations.
Outcome<RateSolution> SolveUnitPeriodRate(const RateEquation& equation);

} // namespace ravelle::appj
