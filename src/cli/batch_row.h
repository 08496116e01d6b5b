// The rows of a "ravelle-cli batch" file: the header's known columns found by name, and one row's
// fields read into the loan as "ravelle-cli apr" would type it, with the disclosed figures, or
// into the message that says why the row cannot be computed.
#pragma once

#include "cli/apr_options.h"

#include <array>
#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace ravelle::cli {

// The columns the batch reads; any other column is carried through untouched.
enum class BatchColumn {
    Id,
    AmountFinanced,
    Payments,
    Payment,
    Frequency,
    FirstPeriodDays,
    FirstPayment,
    FinalPayment,
    DisclosedApr,
    DisclosedFinanceCharge,
    SecuredByDwelling,
};
inline constexpr std::array<std::string_view, 11> kBatchColumnNames{
    "id",
    "amount_financed",
    "payments",
    "payment",
    "frequency",
    "first_period_days",
    "first_payment",
    "final_payment",
    "disclosed_apr",
    "disclosed_finance_charge",
    "secured_by_dwelling",
};

// The header row: every column's name, and where each known column stands.
struct BatchHeader {
    std::vector<std::string> names;
    std::array<std::optional<std::size_t>, kBatchColumnNames.size()> index{};
};

// Reads the header row. Refuses (with the message) a header without amount_financed or payment,
// or with a known column twice.
std::variant<BatchHeader, std::string> ReadBatchHeader(std::span<const std::string> names);

// One row ready to compute: the loan as typed into the TIL screen, with the disclosed figures
// as the disclosure check's fields leave them (request.disclosure).
struct BatchRow {
    AprRequest request;
};

// Reads one row under `header`. An empty cell of first_period_days, first_payment,
// final_payment or frequency is a value left out, as an option left off "ravelle-cli apr"; an
// empty amount_financed, payments or payment is an empty field, which the calculation names as
// missing. A single payment with the frequency monthly, weekly or every-two-weeks is typed as on
// the screen, where leaving the days asks the single-payment question. Refuses, with a message
// naming the column, a row whose number of fields differs from the header's, a frequency or
// secured_by_dwelling not in its list, a frequency that contradicts the number of payments, and
// a disclosed figure its field refuses (with the field's message). An empty or blank disclosed
// figure is one not disclosed.
std::variant<BatchRow, std::string> ReadBatchRow(const BatchHeader& header,
                                                 std::span<const std::string> fields);

} // namespace ravelle::cli
