// A loan of equal payments one unit-period apart after a first period counted in days (the TIL
// screen's loan), placed in unit-periods for ComputeTimedAppj.
#pragma once

#include "calc/appj/appj_engine.h"

#include <optional>
#include <vector>

namespace ravelle::appj {

struct PeriodicLoan {
    double amountFinanced = 0.0;
    int payments = 0;
    double payment = 0.0;               // the regular payment
    std::optional<double> firstPayment; // none: the regular payment
    std::optional<double> finalPayment; // none: the regular payment
    int firstPeriodDays = 0;            // from the loan date to the first payment
    int daysPerUnitPeriod = 30;         // a month 30, a week 7, two weeks 14, four weeks 28
};

// The amount financed as an advance at t = 0, f = 0; the first payment after the first period,
// its days divided into whole unit-periods and a fraction of one (Appendix J (b)(5)(ii) and (iv):
// 45 days of a 30-day month are t = 1, f = 0.5); each later payment one unit-period after the one
// before.
std::vector<TimedFlow> PeriodicLoanFlows(const PeriodicLoan& loan);

} // namespace ravelle::appj
