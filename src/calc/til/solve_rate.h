// SolveRate: the periodic rate of an annuity of n equal payments made at the end of each period
// that repays the present value with nothing left over.
//
// The rate r is the root of
//
//   f(r) = pv * (1 + r)^n + pmt * ((1 + r)^n - 1) / r = 0
//
// with pv the present value (amount financed) and pmt the payment as a negative number. Newton's
// method from r = guess, with
//
//   f'(r) = n * pv * (1 + r)^(n-1) + pmt * (n * (1 + r)^(n-1) * r - ((1 + r)^n - 1)) / r^2,
//
// stops when two successive values differ by less than kSolveTolerance and fails after
// kSolveIterations iterations or when an iterate cannot be evaluated. At r = 0 the quotient is
// replaced by its limit (f(0) = pv + n * pmt), and payments that repay the present value exactly
// give the rate 0 itself.
#pragma once

#include <optional>

namespace ravelle::til {

inline constexpr double kSolveTolerance = 0.0000001;
inline constexpr int kSolveIterations = 20;

// The rate per period, or nothing when the iteration fails.
std::optional<double> SolveRate(double n, double payment, double presentValue, double guess);

} // namespace ravelle::til
