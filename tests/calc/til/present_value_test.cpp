// The present value of the real payment stream and the split of the first period.
#include "calc/til/present_value.h"

#include "common/failure.h"

#include <gtest/gtest.h>

#include <cmath>

namespace ravelle::til {
namespace {

struct SplitCase {
    int days;
    double period;
    int whole;
    double fraction;
};

void PrintTo(const SplitCase& split, std::ostream* out) {
    *out << split.days << " of " << split.period;
}

class FirstPeriodSplit : public ::testing::TestWithParam<SplitCase> {};

TEST_P(FirstPeriodSplit, GivesWholePeriodsAndTheRest) {
    const SplitCase& split = GetParam();
    const FirstPeriod first = SplitFirstPeriod(static_cast<std::int16_t>(split.days), split.period);
    EXPECT_EQ(first.WholeFirstPeriods, split.whole);
    EXPECT_NEAR(first.FirstPeriodFraction, split.fraction, 1e-12);
}

INSTANTIATE_TEST_SUITE_P(PresentValue, FirstPeriodSplit,
                         ::testing::Values(SplitCase{30, 30, 0, 1.0}, SplitCase{20, 30, 0, 2.0 / 3},
                                           SplitCase{45, 30, 1, 0.5}, SplitCase{60, 30, 2, 0.0},
                                           SplitCase{999, 30, 33, 0.3}, SplitCase{7, 7, 0, 1.0},
                                           SplitCase{15, 7, 2, 1.0 / 7},
                                           SplitCase{5, 14, 0, 5.0 / 14}));

TEST(PresentValue, FirstPeriodShapes) {
    const double i = 0.01;
    const double P = 888.49;
    const double V = P + P * (1 - std::pow(1 + i, -11.0)) / i; // 12 regular payments
    struct Shape {
        int days;
        double expected;
    };
    const Shape shapes[] = {{30, V / (1 + i)},
                            {60, V / std::pow(1 + i, 2)},
                            {20, V / (1 + 2 * i / 3)},
                            {45, V / ((1 + i / 2) * (1 + i))}};
    for (const Shape& shape : shapes) {
        const FirstPeriod first = SplitFirstPeriod(static_cast<std::int16_t>(shape.days), 30);
        const PaymentStream stream{.IrregPmt = P,
                                   .Pmnt = P,
                                   .IrregFinalPayment = P,
                                   .NumMonths = 12,
                                   .FinalIsRegular = true,
                                   .WholeFirstPeriods = first.WholeFirstPeriods};
        EXPECT_NEAR(PresentValue(stream, i, i * first.FirstPeriodFraction), shape.expected, 1e-9)
            << shape.days << " days";
    }
}

TEST(PresentValue, AnIrregularFinalPaymentIsDiscountedOverTheWholeTerm) {
    const double i = 0.02;
    const PaymentStream stream{.IrregPmt = 50,
                               .Pmnt = 100,
                               .IrregFinalPayment = 200,
                               .NumMonths = 24,
                               .FinalIsRegular = false,
                               .WholeFirstPeriods = 1};
    const double V = 50 + 100 * (1 - std::pow(1 + i, -22.0)) / i + 200 / std::pow(1 + i, 23);
    EXPECT_NEAR(PresentValue(stream, i, i * 0.25), V / ((1 + i * 0.25) * (1 + i)), 1e-9);
}

TEST(PresentValue, FailuresAreRunTimeFailures) {
    const PaymentStream stream{.IrregPmt = 100,
                               .Pmnt = 100,
                               .IrregFinalPayment = 100,
                               .NumMonths = 12,
                               .FinalIsRegular = true,
                               .WholeFirstPeriods = 0};
    EXPECT_THROW(PresentValue(stream, 0.0, 0.0), Failure);   // a rate of exactly 0
    EXPECT_THROW(PresentValue(stream, -1.0, -1.0), Failure); // 0 to a negative power
    const PaymentStream longStream{.IrregPmt = 100,
                                   .Pmnt = 100,
                                   .IrregFinalPayment = 1,
                                   .NumMonths = 999,
                                   .FinalIsRegular = false,
                                   .WholeFirstPeriods = 0};
    EXPECT_THROW(PresentValue(longStream, 1e300, 0.0), Failure); // a power that overflows
    EXPECT_THROW(SplitFirstPeriod(30, 0), Failure);
}

} // namespace
} // namespace ravelle::til
