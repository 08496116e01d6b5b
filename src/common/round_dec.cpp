// RoundDec: rounding to a power of ten on the binary value.
#include "common/round_dec.h"

#include <cmath>

namespace ravelle {

double RoundDec(double n, std::int16_t powerOfTen) {
    const double scale = std::pow(10.0, powerOfTen);
    return std::floor(n / scale + 0.5) * scale;
}

} // namespace ravelle
