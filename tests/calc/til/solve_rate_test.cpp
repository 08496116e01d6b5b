// SolveRate: Newton's method on the annuity equation, its zero rate and its failures.
#include "calc/til/solve_rate.h"

#include <gtest/gtest.h>

#include <cmath>

namespace ravelle::til {
namespace {

double residual(double n, double payment, double pv, double r) {
    return pv * std::pow(1 + r, n) + payment * (std::pow(1 + r, n) - 1) / r;
}

struct AnnuityCase {
    double n;
    double payment;
    double pv;
    double guess;
};

void PrintTo(const AnnuityCase& annuity, std::ostream* out) {
    *out << annuity.n << " x " << annuity.payment << " on " << annuity.pv;
}

class SolvesAnnuities : public ::testing::TestWithParam<AnnuityCase> {};

TEST_P(SolvesAnnuities, TheRateRepaysThePresentValue) {
    const AnnuityCase& annuity = GetParam();
    const std::optional<double> r =
        SolveRate(annuity.n, annuity.payment, annuity.pv, annuity.guess);
    ASSERT_TRUE(r.has_value());
    EXPECT_GT(*r, 0.0);
    EXPECT_NEAR(residual(annuity.n, annuity.payment, annuity.pv, *r), 0.0, 1e-6 * annuity.pv);
}

INSTANTIATE_TEST_SUITE_P(
    SolveRate, SolvesAnnuities,
    ::testing::Values(AnnuityCase{12, -888.49, 10000, 0.01}, AnnuityCase{12, -888.49, 10000, 0.0},
                      AnnuityCase{360, -100, 10000, 0.01}, AnnuityCase{52, -25, 1200, 0.01 / 4.333},
                      AnnuityCase{1, -1100, 1000, 0.01}, AnnuityCase{6, -86.67, 500, 0.01}));

TEST(SolveRate, TwelvePaymentsOf888_49OnTenThousandAreTwelvePercent) {
    const std::optional<double> r = SolveRate(12, -888.49, 10000, 0.01);
    ASSERT_TRUE(r.has_value());
    EXPECT_NEAR(*r * 1200, 12.0005, 0.00005);
}

TEST(SolveRate, PaymentsThatExactlyRepayGiveZero) {
    EXPECT_EQ(SolveRate(12, -100, 1200, 0.01), 0.0);
    EXPECT_EQ(SolveRate(3, -1000.0 / 3, 1000, 0.01), 0.0);
}

TEST(SolveRate, FailsWithoutConvergenceOrWhenAnIterateCannotBeEvaluated) {
    // With no payment the iterates creep towards -1 by a twelfth per step: 20 are not enough.
    EXPECT_FALSE(SolveRate(12, 0, 1000, 0.01).has_value());
    // 6^999 overflows.
    EXPECT_FALSE(SolveRate(999, -100, 1000, 5.0).has_value());
    // Nothing to solve: every rate fits.
    EXPECT_FALSE(SolveRate(12, 0, 0, 0.01).has_value());
}

} // namespace
} // namespace ravelle::til
