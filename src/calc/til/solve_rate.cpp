// SolveRate: Newton's method on the annuity equation (formula in solve_rate.h).
#include "calc/til/solve_rate.h"

#include <algorithm>
#include <cmath>

namespace ravelle::til {
namespace {

struct Evaluation {
    double f;
    double slope;
};

// f and f' at r; nothing when either cannot be evaluated.
std::optional<Evaluation> evaluate(double n, double pmt, double pv, double r) {
    Evaluation at{};
    if (r == 0.0) {
        at.f = pv + pmt * n;
        at.slope = n * pv + pmt * n * (n - 1.0) / 2.0;
    } else if (r > -1.0) {
        // (1 + r)^n - 1 through log1p/expm1 keeps its digits for rates near 0.
        const double logGrowth = std::log1p(r);
        const double growthN = std::exp(n * logGrowth);
        const double growthNMinusOne = std::expm1(n * logGrowth);
        const double growthN1 = std::exp((n - 1.0) * logGrowth);
        at.f = pv * growthN + pmt * growthNMinusOne / r;
        at.slope = n * pv * growthN1 + pmt * (n * growthN1 * r - growthNMinusOne) / (r * r);
    } else {
        const double growthN = std::pow(1.0 + r, n);
        const double growthN1 = std::pow(1.0 + r, n - 1.0);
        at.f = pv * growthN + pmt * (growthN - 1.0) / r;
        at.slope = n * pv * growthN1 + pmt * (n * growthN1 * r - (growthN - 1.0)) / (r * r);
    }
    if (!std::isfinite(at.f) || !std::isfinite(at.slope) || at.slope == 0.0) {
        return std::nullopt;
    }
    return at;
}

} // namespace

std::optional<double> SolveRate(double n, double payment, double presentValue, double guess) {
    if (!std::isfinite(n) || !std::isfinite(payment) || !std::isfinite(presentValue) ||
        !std::isfinite(guess)) {
        return std::nullopt;
    }
    // Payments that repay the present value exactly: r = 0 is the root (f(0) = pv + n * pmt).
    const double total = -payment * n;
    if (n > 0.0 && std::fabs(presentValue - total) <=
                       1e-12 * std::max(std::fabs(presentValue), std::fabs(total))) {
        if (presentValue != 0.0) {
            return 0.0;
        }
    }
    double r = guess;
    for (int iteration = 0; iteration < kSolveIterations; ++iteration) {
        const std::optional<Evaluation> at = evaluate(n, payment, presentValue, r);
        if (!at) {
            return std::nullopt;
        }
        const double next = r - at->f / at->slope;
        if (!std::isfinite(next)) {
            return std::nullopt;
        }
        if (std::fabs(next - r) < kSolveTolerance) {
            return next;
        }
        r = next;
    }
    return std::nullopt;
}

} // namespace ravelle::til
