// The loan options of the apr subcommand and the filling of the loan record from them.
#include "cli/apr_options.h"

#include "calc/til/frequency_table.h"
#include "calc/til/til_calculate.h"
#include "common/display_format.h"
#include "common/number_reading.h"

#include <algorithm>
#include <cmath>

namespace ravelle::cli {
namespace {

using til::EntryField;
using til::MemoryTilHost;
using til::TilLoan;

constexpr std::array<std::string_view, 5> kFrequencyWords{"monthly", "weekly", "every-two-weeks",
                                                          "every-four-weeks", "actual-days"};
constexpr std::array<std::string_view, 5> kFrequencyListTexts{
    "Monthly", "Weekly", "Every two weeks", "Every four weeks", "Actual Days"};
constexpr std::array<std::string_view, 4> kFactorWords{"normal", "x2", "x4", "x8"};
constexpr std::array<std::string_view, 4> kPerseveranceLines{"2", "4", "8", "16"};
constexpr std::array<std::string_view, 4> kSpeedLines{"1", "2", "4", "8"};
constexpr std::array<std::string_view, 2> kAnswerWords{"yes", "no"};

constexpr std::size_t kAmountMaxLength = 13;
constexpr std::size_t kCountMaxLength = 4;
constexpr double kCountMaximum = 999;

std::size_t indexOf(std::span<const std::string_view> words, std::string_view word) {
    return static_cast<std::size_t>(std::find(words.begin(), words.end(), word) - words.begin());
}

std::string alignAmount(std::string_view text) {
    return FormatText(text, "@@@@@@@@@@@@@");
}

// A dollar field left after typing `typed`: what the field accepts, the value it commits (in
// cents) and the text it then shows. Keys other than digits, "$", "+", "," and "." cannot be
// typed into it, and it holds 13 characters.
double commitDollarField(std::string_view option, const std::string& typed, std::string& shown) {
    const bool typeable = std::all_of(typed.begin(), typed.end(), [](char c) {
        return (c >= '0' && c <= '9') || c == '$' || c == '+' || c == ',' || c == '.';
    });
    if (!typeable) {
        throw UsageError("--" + std::string(option) + " \"" + typed +
                         "\": only digits and the characters $ + , . can be typed into an "
                         "amount");
    }
    if (typed.size() > kAmountMaxLength) {
        throw UsageError("--" + std::string(option) + " \"" + typed +
                         "\": an amount field holds at most 13 characters");
    }
    const std::string checked = FormatText(FormatText(typed, "#,###,###.00"), "@@@@@@@@@@@");
    const bool blank = checked.find_first_not_of(' ') == std::string::npos;
    if (!blank && !ReadNumber(checked)) {
        throw UsageError("--" + std::string(option) + " \"" + typed +
                         "\": The text you have entered in this cell does not seem to be a "
                         "valid dollar amount.");
    }
    const std::string text = typed.empty() ? "0" : typed;
    const double value = ReadNumber(alignAmount(FormatText(text, "######.00"))).value_or(0.0);
    shown = alignAmount(FormatText(text, "###,###.00"));
    return value;
}

// A count field (payments, days) left after typing `typed`: digits only, 4 characters, at most
// 999. Returns the leading number of the text (0 for an empty one).
double commitCountField(std::string_view option, const std::string& typed) {
    const bool digits =
        std::all_of(typed.begin(), typed.end(), [](char c) { return c >= '0' && c <= '9'; });
    if (!digits || typed.size() > kCountMaxLength) {
        throw UsageError("--" + std::string(option) + " \"" + typed +
                         "\": only up to 4 digits can be typed into this field");
    }
    const double value = LeadingNumber(typed);
    if (static_cast<float>(value) > kCountMaximum) {
        throw UsageError("--" + std::string(option) + " " + typed +
                         ": Maximum value for this entry: 999");
    }
    return value;
}

} // namespace

const std::string_view kAprLoanOptionsHelp =
    "  --amount-financed AMOUNT   amount financed, as typed into its field ($1,234.567 is "
    "1,234.57)\n"
    "  --payments N               number of payments, 0 to 999 (1: a single-payment loan)\n"
    "  --payment AMOUNT           the most common payment\n"
    "  --frequency WORD           monthly (default), weekly, every-two-weeks, every-four-weeks,\n"
    "                             actual-days (a single payment over the days of the first "
    "period)\n"
    "  --first-period-days N      days in the first period, up to 999 (default, and for 0: the\n"
    "                             frequency's 30, 7, 14 or 28 days; actual-days: 30 by default,\n"
    "                             and 0 leaves the days empty, which cannot be solved)\n"
    "  --first-payment AMOUNT     irregular first payment (default: the most common payment)\n"
    "  --final-payment AMOUNT     irregular final payment (default: the most common payment)\n"
    "  --perseverance WORD        normal (default), x2, x4, x8: the search gives up after\n"
    "                             20,000, 40,000, 80,000 or 160,000 passes\n"
    "  --speed WORD               normal (default), x2, x4, x8: how fast the search enlarges its "
    "step\n"
    "  --answer yes|no            how the questions of the calculation are answered (default "
    "yes)\n";

AprRequest ReadAprRequest(const ParsedOptions& options) {
    AprRequest request;
    // Typing 1 payment chooses "Actual Days"; choosing "Actual Days" makes it 1 payment.
    const std::string_view frequency = ChooseWord(options, "frequency", kFrequencyWords, "monthly");
    request.frequencyListText = kFrequencyListTexts[indexOf(kFrequencyWords, frequency)];
    const std::optional<std::string> payments = options.Value("payments");
    if (payments && LeadingNumber(*payments) == 1.0 && !options.Has("frequency")) {
        request.frequencyListText = til::kActualDays;
    }
    const bool actualDays = request.frequencyListText == til::kActualDays;

    auto required = [&](std::string_view name) {
        std::optional<std::string> value = options.Value(name);
        if (!value) {
            throw UsageError("--" + std::string(name) + " is required");
        }
        return *value;
    };
    request.amountFinanced = required("amount-financed");
    request.payment = required("payment");
    if (actualDays) {
        request.payments = payments.value_or("1");
        if (LeadingNumber(request.payments) != 1.0) {
            throw UsageError("--frequency actual-days is a single payment: --payments must be 1 "
                             "or left out (not \"" +
                             request.payments + "\")");
        }
    } else {
        request.payments = required("payments");
        if (LeadingNumber(request.payments) == 1.0) {
            throw UsageError("--payments 1 is a single-payment loan: its frequency is "
                             "actual-days (give --frequency actual-days or leave it out)");
        }
    }
    request.firstPeriodDays = options.Value("first-period-days");
    request.firstPayment = options.Value("first-payment");
    request.finalPayment = options.Value("final-payment");

    request.perseverance = kPerseveranceLines[indexOf(
        kFactorWords, ChooseWord(options, "perseverance", kFactorWords, "normal"))];
    request.speed =
        kSpeedLines[indexOf(kFactorWords, ChooseWord(options, "speed", kFactorWords, "normal"))];
    request.answer = ChooseWord(options, "answer", kAnswerWords, "yes") == "yes" ? til::kAnswerYes
                                                                                 : til::kAnswerNo;
    return request;
}

void EnterAprLoan(const AprRequest& request, TilLoan& loan, MemoryTilHost& host) {
    host.perseverance = std::string(request.perseverance);
    host.speed = std::string(request.speed);
    host.answer = request.answer;

    // The screen loads with "Monthly" chosen and its 30 days in the days field.
    const til::Frequency& monthly = *til::FindFrequency("Monthly");
    til::ApplyFrequency(loan, monthly);
    loan.frequency = "Monthly ";
    loan.FirstPerDays = 30;
    host.frequencyText = "Monthly";
    std::string daysText = FormatText("30", "@@@@");

    // Amount financed.
    std::string shown;
    loan.PV6Loan = commitDollarField("amount-financed", request.amountFinanced, shown);
    host.SetEntryText(EntryField::TextAmountFinanced, shown);

    // Number of payments: typing 1 chooses "Actual Days"; fewer than 2 tie the irregular
    // payments to the most common one.
    const double payments = commitCountField("payments", request.payments);
    loan.NumMonths = payments;
    host.SetEntryText(EntryField::TextNumPayments,
                      FormatText(request.payments.empty() ? "0" : request.payments, "@@@@"));

    // Most common payment; the irregular payments follow it until their fields are visited.
    loan.PV6PerPmt = commitDollarField("payment", request.payment, shown);
    host.SetEntryText(EntryField::TextMostCommonPayment, shown);
    loan.IrregPmt = loan.PV6PerPmt;
    loan.IrregFinalPayment = loan.PV6PerPmt;

    // Frequency list, left with the chosen item: its constants, and its default days when the
    // stored short label differs from the item's.
    const til::Frequency& chosen = *til::FindFrequency(request.frequencyListText);
    host.frequencyText = std::string(chosen.listText);
    if (!chosen.isActualDays) {
        if (loan.frequency != chosen.shortLabel) {
            daysText = FormatText(chosen.defaultDays, "@@@@");
        }
        til::ApplyFrequency(loan, chosen);
    }

    // Days in the first period: 0 or nothing takes the frequency's default days.
    double days = LeadingNumber(daysText);
    if (request.firstPeriodDays) {
        daysText = *request.firstPeriodDays;
        days = commitCountField("first-period-days", daysText);
    }
    loan.FirstPerDays = static_cast<std::int16_t>(std::nearbyint(days));
    if (daysText.find_first_not_of(' ') == std::string::npos || loan.FirstPerDays == 0) {
        daysText = std::string(chosen.defaultDays);
        loan.FirstPerDays = static_cast<std::int16_t>(std::nearbyint(LeadingNumber(daysText)));
    }
    host.SetEntryText(EntryField::TextNumDaysInFirstPeriod,
                      daysText.empty() ? "" : FormatText(daysText, "@@@@"));

    // Irregular first and final payments: only with two payments or more; 0 or nothing means
    // the most common payment.
    if (loan.NumMonths < 2) {
        if (request.firstPayment || request.finalPayment) {
            throw UsageError("--first-payment and --final-payment need at least 2 payments");
        }
        return;
    }
    auto irregular = [&](std::string_view option, const std::optional<std::string>& typed,
                         double& recordField, std::int16_t& visited) {
        if (!typed) {
            return;
        }
        visited = til::kTrue;
        std::string ignored;
        recordField = commitDollarField(option, *typed, ignored);
        if (recordField == 0.0) {
            recordField = loan.PV6PerPmt;
        }
    };
    irregular("first-payment", request.firstPayment, loan.IrregPmt, loan.BeenToIrregFirst);
    irregular("final-payment", request.finalPayment, loan.IrregFinalPayment, loan.BeenToIrregFinal);
}

AprOutcome RunAprCalculation(const AprRequest& request) {
    AprOutcome outcome;
    EnterAprLoan(request, outcome.loan, outcome.host);
    til::Calculate(outcome.loan, outcome.host);
    outcome.aprFilled = !outcome.host.ResultText(til::ResultField::APR_2).empty() &&
                        !outcome.host.ResultText(til::ResultField::APR_0).empty();
    return outcome;
}

} // namespace ravelle::cli
