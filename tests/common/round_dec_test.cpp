// RoundDec works on the binary value, halves upwards.
#include "common/round_dec.h"

#include <gtest/gtest.h>

namespace ravelle {
namespace {

TEST(RoundDec, RoundsOnTheBinaryValue) {
    struct Case {
        double value;
        std::int16_t power;
        double expected;
    };
    const Case cases[] = {
        {1.005, -2, 1.00},   {1.015, -2, 1.01},   {2.345, -2, 2.35}, {888.49, -2, 888.49},
        {-1.005, -2, -1.00}, {-1.006, -2, -1.01}, {12.5, 0, 13},     {-12.5, 0, -12},
        {1250, 2, 1300},     {0.0, -2, 0.0},
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(RoundDec(c.value, c.power), c.expected, 1e-12)
            << "RoundDec(" << c.value << ", " << c.power << ")";
    }
}

TEST(RoundDec, LeavesTheArgumentUnchanged) {
    const double amount = 332.145;
    RoundDec(amount, -2);
    EXPECT_EQ(amount, 332.145);
}

} // namespace
} // namespace ravelle
