// The schedule of payments in cents.
#include "calc/appj/payment_schedule.h"

#include "common/round_dec.h"

namespace ravelle::appj {
namespace {

double Cents(double amount) {
    return RoundDec(amount, -2);
}

} // namespace

std::vector<ScheduleLine> ActuarialSchedule(const AppjResult& result) {
    std::vector<ScheduleLine> lines;
    lines.reserve(result.flows.size());
    double balance = 0.0;
    // Nothing is owing before the first flow, however long after the start it comes (grown over
    // thousands of unit-periods, the zero balance would be infinity times zero).
    std::int64_t previousPeriods = result.flows.empty() ? 0 : result.flows.front().wholePeriods;
    double previousFraction = result.flows.empty() ? 0.0 : result.flows.front().fraction;
    int payments = 0;
    for (std::size_t index = 0; index < result.flows.size(); ++index) {
        const FlowResult& flow = result.flows[index];
        const double growth =
            BalanceGrowth(result.unitPeriodRate, previousPeriods, previousFraction, flow);
        previousPeriods = flow.wholePeriods;
        previousFraction = flow.fraction;

        ScheduleLine line;
        line.kind = flow.kind;
        line.date = flow.date;
        line.amount = Cents(flow.amount);
        line.interest = Cents(balance * (growth - 1.0));
        if (flow.kind == FlowKind::Advance) {
            balance = Cents(balance + line.interest + line.amount);
        } else {
            line.number = ++payments;
            // The final flow pays off the balance.
            line.principal =
                index + 1 == result.flows.size() ? balance : Cents(line.amount - line.interest);
            line.interest = Cents(line.amount - line.principal);
            balance = Cents(balance - line.principal);
        }
        line.balance = balance;
        lines.push_back(line);
    }
    return lines;
}

ScheduleTotals TotalsOf(const std::vector<ScheduleLine>& lines, std::size_t first,
                        std::size_t end) {
    ScheduleTotals totals;
    for (std::size_t index = first; index < end && index < lines.size(); ++index) {
        totals.interest = Cents(totals.interest + lines[index].interest);
        totals.principal = Cents(totals.principal + lines[index].principal);
    }
    return totals;
}

} // namespace ravelle::appj
