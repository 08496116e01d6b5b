// The present value of a loan's real payment stream (formula in present_value.h).
#include "calc/til/present_value.h"

#include "common/checked_arithmetic.h"

#include <cmath>

namespace ravelle::til {

FirstPeriod SplitFirstPeriod(std::int16_t firstPerDays, double lengthofPeriod) {
    const double c = std::nearbyint(firstPerDays - lengthofPeriod);
    FirstPeriod split;
    split.FirstPeriodFraction = checked::Divide(firstPerDays, lengthofPeriod);
    if (c > 0.0) {
        split.WholeFirstPeriods = checked::ToInt16(std::trunc(split.FirstPeriodFraction));
        split.FirstPeriodFraction -= split.WholeFirstPeriods;
    }
    return split;
}

double PresentValue(const PaymentStream& stream, double i, double PartPerIntRate) {
    using checked::Divide;
    using checked::Finite;
    using checked::Power;
    const double N = stream.NumMonths;
    const double growth = 1.0 + i;
    double V = 0.0;
    if (stream.FinalIsRegular) {
        V = stream.IrregPmt + Divide(Finite(stream.Pmnt * (1.0 - Power(growth, -(N - 1.0)))), i);
    } else {
        V = Finite(stream.IrregPmt +
                   Divide(Finite(stream.Pmnt * (1.0 - Power(growth, -(N - 2.0)))), i)) +
            Divide(stream.IrregFinalPayment, Power(growth, N - 1.0));
    }
    const double firstPeriodDiscount =
        FirstPeriodGrowth(i, PartPerIntRate, stream.WholeFirstPeriods);
    return Finite(Finite(V) * Divide(1.0, firstPeriodDiscount));
}

double FirstPeriodGrowth(double i, double PartPerIntRate, std::int16_t WholeFirstPeriods) {
    return checked::Finite((1.0 + PartPerIntRate) * checked::Power(1.0 + i, WholeFirstPeriods));
}

} // namespace ravelle::til
