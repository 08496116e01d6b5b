// A periodic loan placed in unit-periods.
#include "calc/appj/periodic_loan.h"

#include <algorithm>

namespace ravelle::appj {

std::vector<TimedFlow> PeriodicLoanFlows(const PeriodicLoan& loan) {
    std::vector<TimedFlow> flows;
    flows.reserve(static_cast<std::size_t>(std::max(loan.payments, 0)) + 1);
    flows.push_back({FlowKind::Advance, loan.amountFinanced, 0, 0.0});
    const int perUnit = std::max(loan.daysPerUnitPeriod, 1);
    const std::int64_t whole = loan.firstPeriodDays / perUnit;
    const double fraction = static_cast<double>(loan.firstPeriodDays % perUnit) / perUnit;
    for (int n = 0; n < loan.payments; ++n) {
        double amount = loan.payment;
        if (n == 0 && loan.firstPayment) {
            amount = *loan.firstPayment;
        } else if (n == loan.payments - 1 && n > 0 && loan.finalPayment) {
            amount = *loan.finalPayment;
        }
        flows.push_back({FlowKind::Payment, amount, whole + n, fraction});
    }
    return flows;
}

} // namespace ravelle::appj
