// Fuzz target: the Appendix J engine on random flows. The input is a script of lines:
//   start 2024-01-15                      when the finance charge begins (else the first advance)
//   unit monthly | unit 45 days           the unit-period (a frequency word, "N days", "N weeks",
//                                         "N months"; any count, so invalid ones are tried too)
//   advance 2024-01-15 1000               one advance or payment on a date, or a series:
//   payment 2024-02-15 88.85 12 monthly [second-day]
//   timed monthly                         from here on, flows already placed in unit-periods:
//   advance 0 0 1000                      whole unit-periods, fraction, amount
//   payment 1 0.5 100
//   loan 1000 12 88.85 45 30 [first 50] [final 90]
//                                         a periodic loan (amount, payments, payment, days to
//                                         the first payment, days a unit-period) placed by
//                                         PeriodicLoanFlows
// Amounts, fractions and counts are read as written (negative, huge, "nan", "inf" included).
// What must hold for each computation: a result or a refusal, and
//   - a refusal's message is a sentence that shows no "nan" or "inf" as a figure, about a line
//     of the transaction when it names one; a flow that cannot be computed (an amount that is not
//     a number, not above 0.00 or too large, a payment not after the first advance) is refused;
//   - a result's rate and APR are finite and above 0, the APR is the rate times the unit-periods
//     a year times 100; the amount financed and the total of payments are the flows' sums and
//     the finance charge their difference, above 0.00; the flows are in time order with every
//     payment after the first advance;
//   - the rate solves the general equation (b)(8) with the flows' own t and f, computed here
//     apart from the engine, to within the tolerance the solve allows;
//   - the balances are finite and end at zero, and the finance charge earned flow by flow adds up
//     to the finance charge;
//   - the APR for the result's own finance charge is the result's APR.
// RAVELLE_FUZZ_TRACE=1 prints each outcome.
#include "fuzz_check.h"

#include "calc/appj/appj_engine.h"
#include "calc/appj/flow_lines.h"
#include "calc/appj/periodic_loan.h"
#include "calc/appj/rate_equation.h"
#include "calc/appj/unit_period.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

namespace {

using namespace ravelle;
using namespace ravelle::appj;
using fuzz::Check;
using fuzz::CheckEqual;
using fuzz::Quoted;

std::vector<std::string> wordsOf(const std::string& line) {
    std::istringstream in(line);
    std::vector<std::string> words;
    for (std::string word; in >> word;) {
        words.push_back(word);
    }
    return words;
}

double numberOf(const std::string& word) {
    return std::strtod(word.c_str(), nullptr);
}

int countOf(const std::string& word) {
    const long long value = std::strtoll(word.c_str(), nullptr, 10);
    return static_cast<int>(std::clamp<long long>(value, -2000000000LL, 2000000000LL));
}

// "2024-01-15"; none when it is no day of the calendar.
CalendarDate dateOf(const std::string& word) {
    int year = 0;
    int month = 0;
    int day = 0;
    char dash1 = 0;
    char dash2 = 0;
    std::istringstream in(word);
    if (!(in >> year >> dash1 >> month >> dash2 >> day) || dash1 != '-' || dash2 != '-' ||
        year < 1 || year > 9999 || month < 1 || month > 12 || day < 1 || day > 31) {
        return {};
    }
    return CalendarDate::FromYmd(year, month, day);
}

// The words from `at` on as a unit-period: a name, or a count and "days", "weeks" or "months"
// taken as they are, valid or not. `used`: the words it took.
std::optional<UnitPeriod> unitOf(const std::vector<std::string>& words, std::size_t at,
                                 std::size_t& used) {
    used = 1;
    if (at >= words.size()) {
        return std::nullopt;
    }
    if (at + 1 < words.size()) {
        const int count = countOf(words[at]);
        const std::string& kind = words[at + 1];
        used = 2;
        if (kind == "days") {
            return UnitPeriod{UnitKind::Days, count};
        }
        if (kind == "weeks") {
            return UnitPeriod{UnitKind::Weeks, count};
        }
        if (kind == "months") {
            return UnitPeriod{UnitKind::Months, count};
        }
        used = 1;
    }
    return UnitPeriodNamed(words[at]);
}

std::optional<UnitPeriod> unitOf(const std::vector<std::string>& words, std::size_t at) {
    std::size_t used = 0;
    return unitOf(words, at, used);
}

// RAVELLE_FUZZ_TRACE set: each outcome printed, to see what a seed reaches.
void trace(const Outcome<AppjResult>& outcome) {
    static const bool on = std::getenv("RAVELLE_FUZZ_TRACE") != nullptr;
    if (!on) {
        return;
    }
    if (const auto* refusal = std::get_if<Refusal>(&outcome)) {
        std::fprintf(stderr, "refused: %s\n", refusal->message.c_str());
    } else {
        const AppjResult& result = std::get<AppjResult>(outcome);
        std::fprintf(stderr, "APR %.6f%% (%s, %zu flows)\n", result.apr,
                     result.unitPeriod.Text().c_str(), result.flows.size());
    }
}

// A refusal reads as a sentence and shows no figure that is not a number.
void checkRefusal(const Refusal& refusal, std::size_t lines) {
    Check(!refusal.message.empty(), "a refusal has a message");
    std::string word;
    for (const char c : refusal.message + " ") {
        if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z')) {
            word += static_cast<char>(c | 0x20);
            continue;
        }
        Check(word != "nan" && word != "inf" && word != "infinity",
              "a refusal shows no figure that is not a number", Quoted(refusal.message));
        word.clear();
    }
    Check(!refusal.line || *refusal.line < lines, "a refusal names a line of the transaction",
          Quoted(refusal.message));
}

bool near(double expected, double actual, double tolerance) {
    return std::abs(expected - actual) <= tolerance;
}

std::string figures(double expected, double actual) {
    std::ostringstream out;
    out.precision(17);
    out << "expected " << expected << ", actual " << actual;
    return out.str();
}

// Everything a result must satisfy; `placed` are the flows as given (amounts and kinds).
void checkResult(const AppjResult& result, const std::vector<TimedFlow>& placed) {
    const double rate = result.unitPeriodRate;
    Check(std::isfinite(rate) && rate > 0.0 && rate <= kMaxUnitPeriodRate,
          "the unit-period rate is finite and above 0", figures(0, rate));
    Check(result.unitPeriod.IsValid(), "the unit-period is valid");
    Check(result.unitPeriodsPerYear == result.unitPeriod.PerYear(),
          "the unit-periods a year are the unit-period's");
    Check(std::isfinite(result.apr) &&
              near(rate * result.unitPeriod.PerYear() * 100.0, result.apr, 1e-12 * result.apr),
          "the APR is the rate times the unit-periods a year times 100",
          figures(rate * result.unitPeriod.PerYear() * 100.0, result.apr));

    CheckEqual(placed.size(), result.flows.size(), "every flow is in the result");
    double advances = 0.0;
    double payments = 0.0;
    double total = 0.0;
    for (const TimedFlow& flow : placed) {
        (flow.kind == FlowKind::Advance ? advances : payments) += flow.amount;
        total += flow.amount;
    }
    const double sums = 1e-9 * total;
    Check(near(advances, result.amountFinanced, sums), "the amount financed is the advances",
          figures(advances, result.amountFinanced));
    Check(near(payments, result.totalOfPayments, sums), "the total of payments is the payments",
          figures(payments, result.totalOfPayments));
    Check(near(result.totalOfPayments - result.amountFinanced, result.financeCharge, sums) &&
              std::llround(result.financeCharge * 100.0) > 0,
          "the finance charge is the payments less the advances, above 0.00",
          figures(result.totalOfPayments - result.amountFinanced, result.financeCharge));

    // Time order, every payment after the first advance.
    double firstAdvance = -1.0;
    double before = 0.0;
    for (std::size_t n = 0; n < result.flows.size(); ++n) {
        const FlowResult& flow = result.flows[n];
        const double time = static_cast<double>(flow.wholePeriods) + flow.fraction;
        Check(flow.wholePeriods >= 0 && flow.fraction >= 0.0 && flow.fraction <= 1.0,
              "a flow's time is whole unit-periods and a fraction of one",
              figures(static_cast<double>(flow.wholePeriods), flow.fraction));
        Check(n == 0 || time >= before, "the flows are in time order", figures(before, time));
        before = time;
        if (flow.kind == FlowKind::Advance && firstAdvance < 0.0) {
            firstAdvance = time;
        }
        if (flow.kind == FlowKind::Payment) {
            Check(firstAdvance >= 0.0 && time > firstAdvance,
                  "every payment comes after the first advance", figures(firstAdvance, time));
        }
    }

    // The general equation at the rate found, computed apart from the engine: the sum of the
    // flows' present values E(i) and its slope E'(i). The rate is found to kRateTolerance, so
    // E(i) is within that much of a step along the slope, plus the rounding of the sums.
    long double value = 0.0L;
    long double slope = 0.0L;
    long double size = 0.0L;
    const long double i = rate;
    for (const FlowResult& flow : result.flows) {
        const long double a = flow.kind == FlowKind::Payment ? flow.amount : -flow.amount;
        const long double f = flow.fraction;
        const long double t = static_cast<long double>(flow.wholePeriods);
        const long double term = a / ((1.0L + f * i) * std::pow(1.0L + i, t));
        value += term;
        slope -= term * (f / (1.0L + f * i) + t / (1.0L + i));
        size += std::abs(term);
    }
    const long double allowed = std::abs(slope) * 1e3L * kRateTolerance + 1e-9L * size;
    std::ostringstream equation;
    equation.precision(17);
    equation << "E(i) " << value << ", allowed " << allowed << ", slope " << slope << ", size "
             << size;
    Check(std::abs(value) <= allowed, "the rate solves the general equation", equation.str());

    // The balances: finite, ending at zero, the finance charge earned adding up to the charge.
    double earned = 0.0;
    for (const FlowResult& flow : result.flows) {
        Check(std::isfinite(flow.balance) && std::isfinite(flow.interest),
              "a flow's balance and finance charge are finite",
              figures(flow.interest, flow.balance));
        earned += flow.interest;
    }
    const double owing = result.flows.back().balance;
    const double closes = 1e-6 * (result.amountFinanced + result.totalOfPayments);
    Check(owing == 0.0, "the balance after the last flow is zero", figures(0.0, owing));
    Check(near(result.financeCharge, earned, closes),
          "the finance charge earned flow by flow adds up to the finance charge",
          figures(result.financeCharge, earned));

    // The APR for the result's own finance charge is its APR.
    const Outcome<double> again = AprForFinanceCharge(result, result.financeCharge);
    const double* apr = std::get_if<double>(&again);
    Check(apr != nullptr, "the APR for the result's own finance charge is found",
          apr == nullptr ? Quoted(std::get<Refusal>(again).message) : "");
    Check(near(result.apr, *apr, 1e-6 * std::max(1.0, result.apr)),
          "the APR for the result's own finance charge is the result's APR",
          figures(result.apr, *apr));
}

// Flows that must be refused: an amount that cannot be computed.
bool amountRefused(double amount) {
    return !(amount > 0.0) || amount > kMaxAmount || std::llround(amount * 100.0) <= 0;
}

class Script {
public:
    void run(const std::string& text) {
        std::istringstream in(text);
        for (std::string line; std::getline(in, line);) {
            const std::vector<std::string> words = wordsOf(line);
            if (words.empty() || words[0][0] == '#') {
                continue;
            }
            if (words[0] == "start" && words.size() > 1) {
                transaction_.start = dateOf(words[1]);
            } else if (words[0] == "unit") {
                transaction_.unitPeriod = unitOf(words, 1);
            } else if (words[0] == "timed") {
                timedUnit_ = unitOf(words, 1).value_or(UnitPeriod::Months(1));
            } else if (words[0] == "loan") {
                loan(words);
            } else if ((words[0] == "advance" || words[0] == "payment") &&
                       words.size() > (timedUnit_ ? 3U : 2U)) {
                flow(words);
            }
        }
        if (timedUnit_) {
            computeTimed(*timedUnit_, timed_);
        } else if (!transaction_.lines.empty()) {
            computeDated();
        }
    }

private:
    void flow(const std::vector<std::string>& words) {
        const FlowKind kind = words[0] == "advance" ? FlowKind::Advance : FlowKind::Payment;
        if (timedUnit_) {
            timed_.push_back({kind, numberOf(words[3]), countOf(words[1]), numberOf(words[2])});
            return;
        }
        FlowLine line;
        line.kind = kind;
        line.date = dateOf(words[1]);
        line.amount = numberOf(words[2]);
        if (words.size() > 3) {
            line.count = countOf(words[3]);
        }
        std::size_t used = 0;
        if (words.size() > 4) {
            line.frequency = unitOf(words, 4, used);
        }
        if (words.size() > 4 + used) {
            line.secondDay = countOf(words[4 + used]);
        }
        transaction_.lines.push_back(line);
    }

    void loan(const std::vector<std::string>& words) {
        if (words.size() < 6) {
            return;
        }
        PeriodicLoan loan;
        loan.amountFinanced = numberOf(words[1]);
        loan.payments = std::clamp(countOf(words[2]), -10, kMaxFlows + 10);
        loan.payment = numberOf(words[3]);
        loan.firstPeriodDays = std::clamp(countOf(words[4]), -1000, 100000);
        loan.daysPerUnitPeriod = countOf(words[5]);
        for (std::size_t at = 6; at + 1 < words.size(); at += 2) {
            if (words[at] == "first") {
                loan.firstPayment = numberOf(words[at + 1]);
            } else if (words[at] == "final") {
                loan.finalPayment = numberOf(words[at + 1]);
            }
        }
        const std::vector<TimedFlow> flows = PeriodicLoanFlows(loan);
        CheckEqual(static_cast<std::size_t>(std::max(loan.payments, 0)) + 1, flows.size(),
                   "a periodic loan is its advance and its payments");
        const UnitPeriod unit = loan.daysPerUnitPeriod == 30
                                    ? UnitPeriod::Months(1)
                                    : UnitPeriod::Weeks(std::max(loan.daysPerUnitPeriod, 7) / 7);
        computeTimed(unit, flows);
    }

    void computeTimed(const UnitPeriod& unit, const std::vector<TimedFlow>& flows) {
        const Outcome<AppjResult> outcome = ComputeTimedAppj(unit, flows);
        trace(outcome);
        bool mustRefuse = !unit.IsValid() || flows.size() > static_cast<std::size_t>(kMaxFlows);
        for (const TimedFlow& flow : flows) {
            mustRefuse = mustRefuse || amountRefused(flow.amount) || flow.wholePeriods < 0 ||
                         !(flow.fraction >= 0.0 && flow.fraction <= 1.0);
        }
        if (const Refusal* refusal = std::get_if<Refusal>(&outcome)) {
            checkRefusal(*refusal, flows.size());
            return;
        }
        Check(!mustRefuse, "a flow that cannot be computed is refused");
        const AppjResult& result = std::get<AppjResult>(outcome);
        Check(result.unitPeriod == unit, "the unit-period is the one given");
        checkResult(result, flows);
    }

    void computeDated() {
        const Outcome<AppjResult> outcome = ComputeAppj(transaction_);
        trace(outcome);
        if (const Refusal* refusal = std::get_if<Refusal>(&outcome)) {
            checkRefusal(*refusal, transaction_.lines.size());
            return;
        }
        for (const FlowLine& line : transaction_.lines) {
            Check(!amountRefused(line.amount) && !line.date.isNone(),
                  "a line that cannot be computed is refused");
        }
        const AppjResult& result = std::get<AppjResult>(outcome);
        if (transaction_.unitPeriod) {
            Check(result.unitPeriod == *transaction_.unitPeriod,
                  "the unit-period is the one given");
        }
        // The flows as the lines expand them, and their dates against the result's.
        std::vector<TimedFlow> placed;
        for (std::size_t index = 0; index < transaction_.lines.size(); ++index) {
            const auto expanded = ExpandLine(transaction_.lines[index], index);
            const auto* flows = std::get_if<std::vector<ScheduledFlow>>(&expanded);
            Check(flows != nullptr, "a computed line expands");
            for (const ScheduledFlow& flow : *flows) {
                placed.push_back({flow.kind, flow.amount, 0, 0.0});
            }
        }
        CalendarDate firstAdvance;
        CalendarDate before;
        for (const FlowResult& flow : result.flows) {
            Check(!flow.date.isNone() &&
                      (before.isNone() || flow.date.sysDays() >= before.sysDays()),
                  "the flows are in date order");
            before = flow.date;
            if (flow.kind == FlowKind::Advance && firstAdvance.isNone()) {
                firstAdvance = flow.date;
            }
            if (flow.kind == FlowKind::Payment) {
                Check(!firstAdvance.isNone() && firstAdvance.sysDays() < flow.date.sysDays() &&
                          result.start.sysDays() < flow.date.sysDays(),
                      "every payment comes after the first advance and the start");
            }
        }
        checkResult(result, placed);
    }

    Transaction transaction_;
    std::optional<UnitPeriod> timedUnit_;
    std::vector<TimedFlow> timed_;
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Script().run(std::string(reinterpret_cast<const char*>(data), size));
    return 0;
}
