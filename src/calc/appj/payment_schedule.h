// The schedule of payments of an Appendix J result in cents, by the actuarial method of
// 12 CFR 1026, Appendix J (a)(2): at each flow the unpaid balance grows by the finance charge
// earned since the flow before (BalanceGrowth), then an advance adds to it and a payment is
// applied first to that finance charge and the rest to the balance.
//
//   I_k = RoundDec(B_k-1 x (g_k - 1))        the finance charge earned, to the cent
//   payment:  R_k = P_k - I_k,  B_k = B_k-1 - R_k
//   advance:  B_k = B_k-1 + I_k + A_k
//
// The final payment pays off what is left: its principal is the balance before it and its
// finance charge the rest of the payment, so the schedule ends at .00 and the finance charges of
// all its lines add up to the transaction's finance charge exactly (the final line absorbs the
// cents the rounding of the earlier lines left over).
#pragma once

#include "calc/appj/appj_engine.h"

#include <vector>

namespace ravelle::appj {

struct ScheduleLine {
    FlowKind kind = FlowKind::Payment;
    CalendarDate date;
    int number = 0;         // 1-based among the payments; 0 for an advance
    double amount = 0.0;    // the payment or the advance
    double interest = 0.0;  // finance charge earned since the flow before
    double principal = 0.0; // the payment less the finance charge; 0 for an advance
    double balance = 0.0;   // unpaid balance after the flow
};

// One line per flow of `result`, in its order, every figure in whole cents.
std::vector<ScheduleLine> ActuarialSchedule(const AppjResult& result);

// Totals of the finance charge and the principal of a group of lines (a year, the whole loan).
struct ScheduleTotals {
    double interest = 0.0;
    double principal = 0.0;
};

// The lines' totals, added in whole cents.
ScheduleTotals TotalsOf(const std::vector<ScheduleLine>& lines, std::size_t first, std::size_t end);

} // namespace ravelle::appj
