// Timings of the Appendix J engine: a 360-payment monthly loan and a 10,000-flow schedule, each
// computed whole from its dated lines (expansion, unit-period, t and f, solve, balances) and
// solved alone from t and f already counted.
#include "calc/appj/appj_engine.h"
#include "calc/appj/rate_equation.h"

#include <benchmark/benchmark.h>

#include <stdexcept>
#include <vector>

namespace {

using namespace ravelle;
using namespace ravelle::appj;

// `payments` payments of `payment` at `frequency` from a month after an advance of `advance`.
Transaction schedule(double advance, double payment, int payments, UnitPeriod frequency) {
    FlowLine advanced;
    advanced.kind = FlowKind::Advance;
    advanced.date = CalendarDate::FromYmd(2026, 1, 31);
    advanced.amount = advance;
    FlowLine series;
    series.date = CalendarDate::FromYmd(2026, 2, 28);
    series.amount = payment;
    series.count = payments;
    series.frequency = frequency;
    Transaction transaction;
    transaction.lines = {advanced, series};
    return transaction;
}

// 200,000.00 over 30 years of monthly payments of 1,199.10 (about 6% a year), on month ends.
Transaction monthly360() {
    return schedule(200000.0, 1199.10, 360, UnitPeriod::Months(1));
}

// 9,999 weekly payments of 25.00 for 20,000.00: 10,000 flows.
Transaction tenThousandFlows() {
    return schedule(20000.0, 25.0, kMaxFlows - 1, UnitPeriod::Weeks(1));
}

AppjResult computed(const Transaction& transaction) {
    Outcome<AppjResult> outcome = ComputeAppj(transaction);
    if (const Refusal* refusal = std::get_if<Refusal>(&outcome)) {
        throw std::runtime_error(refusal->message);
    }
    return std::get<AppjResult>(std::move(outcome));
}

RateEquation equationOf(const AppjResult& result) {
    std::vector<EquationTerm> terms;
    for (const FlowResult& flow : result.flows) {
        terms.push_back({flow.wholePeriods, flow.fraction,
                         flow.kind == FlowKind::Payment ? flow.amount : -flow.amount});
    }
    return RateEquation(std::move(terms));
}

void whole(benchmark::State& state, const Transaction& transaction) {
    for (auto _ : state) {
        benchmark::DoNotOptimize(ComputeAppj(transaction));
    }
    state.counters["apr"] = computed(transaction).apr;
}

void solveOnly(benchmark::State& state, const Transaction& transaction) {
    const RateEquation equation = equationOf(computed(transaction));
    for (auto _ : state) {
        benchmark::DoNotOptimize(SolveUnitPeriodRate(equation));
    }
}

void AppjMonthly360Whole(benchmark::State& state) {
    whole(state, monthly360());
}
void AppjMonthly360Solve(benchmark::State& state) {
    solveOnly(state, monthly360());
}
void AppjTenThousandFlowsWhole(benchmark::State& state) {
    whole(state, tenThousandFlows());
}
void AppjTenThousandFlowsSolve(benchmark::State& state) {
    solveOnly(state, tenThousandFlows());
}

BENCHMARK(AppjMonthly360Whole)->Unit(benchmark::kMicrosecond);
BENCHMARK(AppjMonthly360Solve)->Unit(benchmark::kMicrosecond);
BENCHMARK(AppjTenThousandFlowsWhole)->Unit(benchmark::kMillisecond);
BENCHMARK(AppjTenThousandFlowsSolve)->Unit(benchmark::kMillisecond);

} // namespace
