// RoundDec: rounding to a power of ten on the binary value, halves upwards.
#pragma once

#include <cstdint>

namespace ravelle {

// RoundDec(n, p) = Int(n / 10^p + 0.5) * 10^p, Int being the largest integer not above its
// argument. It works on the binary value: RoundDec(1.005, -2) is 1.00 because 1.005 / 0.01 is
// just below 100.5 in double precision. With p = -2 it rounds dollars to cents.
double RoundDec(double n, std::int16_t powerOfTen);

} // namespace ravelle
