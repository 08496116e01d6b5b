// Arithmetic that fails the way the program's run-time rules require: a division by zero, an
// overflow or a value that cannot be evaluated (NaN, infinity) throws a ravelle::Failure instead
// of quietly giving inf or NaN, and 16- and 32-bit integers overflow instead of wrapping.
#pragma once

#include <cstdint>

namespace ravelle::checked {

// x itself; Failure 6 "Overflow" when x is infinite or NaN.
double Finite(double x);

// a / b; Failure 11 "Division by zero" for b = 0 (Failure 6 for 0 / 0), Failure 6 when the
// quotient is not finite.
double Divide(double a, double b);

// base ^ exponent; Failure 11 for 0 to a negative power, Failure 5 "Invalid procedure call"
// for a negative base to a fractional power, Failure 6 when the power is not finite.
double Power(double base, double exponent);

// x rounded to the nearest integer, halves to even, into 16 or 32 bits; Failure 6 outside.
std::int16_t ToInt16(double x);
std::int32_t ToInt32(double x);

// a + b in 32 bits; Failure 6 on overflow.
std::int32_t AddInt32(std::int32_t a, std::int32_t b);

} // namespace ravelle::checked
