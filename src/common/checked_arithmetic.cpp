// Arithmetic that fails the way the program's run-time rules require.
#include "common/checked_arithmetic.h"

#include "common/failure.h"

#include <cmath>
#include <limits>

namespace ravelle::checked {

double Finite(double x) {
    if (!std::isfinite(x)) {
        throw failure::overflow();
    }
    return x;
}

double Divide(double a, double b) {
    if (b == 0.0) {
        throw a == 0.0 ? failure::overflow() : failure::divisionByZero();
    }
    return Finite(a / b);
}

double Power(double base, double exponent) {
    if (base == 0.0 && exponent < 0.0) {
        throw failure::divisionByZero();
    }
    if (base < 0.0 && exponent != std::trunc(exponent)) {
        throw failure::invalidCall();
    }
    return Finite(std::pow(base, exponent));
}

std::int16_t ToInt16(double x) {
    const double rounded = std::nearbyint(x);
    if (!(rounded >= std::numeric_limits<std::int16_t>::min() &&
          rounded <= std::numeric_limits<std::int16_t>::max())) {
        throw failure::overflow();
    }
    return static_cast<std::int16_t>(rounded);
}

std::int32_t ToInt32(double x) {
    const double rounded = std::nearbyint(x);
    if (!(rounded >= std::numeric_limits<std::int32_t>::min() &&
          rounded <= std::numeric_limits<std::int32_t>::max())) {
        throw failure::overflow();
    }
    return static_cast<std::int32_t>(rounded);
}

std::int32_t AddInt32(std::int32_t a, std::int32_t b) {
    std::int32_t sum = 0;
    if (__builtin_add_overflow(a, b, &sum)) {
        throw failure::overflow();
    }
    return sum;
}

} // namespace ravelle::checked
