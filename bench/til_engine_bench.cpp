// Timings of the APR engine: the annuity solve alone and whole Calculate runs of a 1,752-pass
// loan, a 3,222-pass loan and a loan that runs to the 160,000-pass limit (perseverance Times 8).
// The host keeps texts in memory and does nothing per pass, so the figures are the engine's own.
#include "calc/til/frequency_table.h"
#include "calc/til/memory_til_host.h"
#include "calc/til/solve_rate.h"
#include "calc/til/til_calculate.h"

#include <benchmark/benchmark.h>

#include <optional>
#include <string>

namespace {

using namespace ravelle::til;

struct BenchLoan {
    double amountFinanced;
    double payments;
    double payment;
    std::int16_t days;
    std::optional<double> finalPayment;
    const char* perseverance;
    std::int32_t expectedPasses; // the give-up leaves 0
};

// The record and entry texts as the TIL screen leaves them once the fields were filled in.
void enter(const BenchLoan& bench, TilLoan& loan, MemoryTilHost& host) {
    loan = TilLoan{};
    ApplyFrequency(loan, *FindFrequency("Monthly"));
    loan.PV6Loan = bench.amountFinanced;
    loan.NumMonths = bench.payments;
    loan.PV6PerPmt = bench.payment;
    loan.IrregPmt = bench.payment;
    loan.IrregFinalPayment = bench.finalPayment.value_or(bench.payment);
    loan.FirstPerDays = bench.days;
    host.SetEntryText(EntryField::TextAmountFinanced, std::to_string(bench.amountFinanced));
    host.SetEntryText(EntryField::TextNumPayments, std::to_string(bench.payments));
    host.SetEntryText(EntryField::TextMostCommonPayment, std::to_string(bench.payment));
    host.SetEntryText(EntryField::TextNumDaysInFirstPeriod, std::to_string(bench.days));
    host.perseverance = bench.perseverance;
    host.shown.clear();
}

void wholeCalculation(benchmark::State& state, const BenchLoan& bench) {
    TilLoan loan;
    MemoryTilHost host;
    for (auto _ : state) {
        state.PauseTiming();
        enter(bench, loan, host);
        state.ResumeTiming();
        Calculate(loan, host);
        benchmark::DoNotOptimize(loan.testrate);
    }
    if (loan.NumLoops != bench.expectedPasses) {
        state.SkipWithError(("unexpected pass count " + std::to_string(loan.NumLoops)).c_str());
    }
    state.counters["passes"] = bench.expectedPasses;
}

void BM_SolveRate(benchmark::State& state) {
    for (auto _ : state) {
        benchmark::DoNotOptimize(SolveRate(12, -888.49, 10000, 0.01));
    }
}
BENCHMARK(BM_SolveRate);

void BM_Calculate_1752Passes(benchmark::State& state) {
    wholeCalculation(state, {10000, 12, 888.49, 45, std::nullopt, "2", 1752});
}
BENCHMARK(BM_Calculate_1752Passes)->Unit(benchmark::kMillisecond);

void BM_Calculate_3222Passes(benchmark::State& state) {
    wholeCalculation(state, {500, 6, 90, 30, 70.0, "2", 3222});
}
BENCHMARK(BM_Calculate_3222Passes)->Unit(benchmark::kMillisecond);

// Payments far below the average payment's annuity: the search runs to the limit and gives up.
// The question about a total above ten times the amount financed is answered Yes.
void BM_Calculate_160000PassGiveUp(benchmark::State& state) {
    wholeCalculation(state, {100000, 360, 1, 30, 10000000.0, "16", 0});
}
BENCHMARK(BM_Calculate_160000PassGiveUp)->Unit(benchmark::kMillisecond);

} // namespace
