// One row of a batch computed: the TIL screen's stepped APR through the same typing and
// Calculate as "ravelle-cli apr", the verdicts on the disclosed figures, and the row's status with
// the message that explains it.
#pragma once

#include "cli/batch_row.h"

#include <array>
#include <string>
#include <string_view>
#include <variant>

namespace ravelle::cli {

// The columns a batch adds after the input's own, in this order.
inline constexpr std::array<std::string_view, 12> kBatchResultColumns{
    "apr_4",
    "exact_apr_4",
    "finance_charge",
    "total_of_payments",
    "apr_accurate",
    "apr_rule",
    "apr_difference",
    "finance_charge_accurate",
    "finance_charge_rule",
    "finance_charge_difference",
    "status",
    "message",
};

// ok: the APR was computed. refused: the row, an entry or the calculation was refused (its
// message says why). gave-up: the search found no rate. stopped: a question was answered No.
enum class BatchStatus { Ok, Refused, GaveUp, Stopped };
std::string_view StatusWord(BatchStatus status);

struct BatchResult {
    BatchStatus status = BatchStatus::Refused;
    std::array<std::string, kBatchResultColumns.size()> cells; // in kBatchResultColumns' order
};

// Computes a row read by ReadBatchRow, or reports the reader's refusal. Never throws for
// anything in the row.
BatchResult ComputeBatchRow(const std::variant<BatchRow, std::string>& row);

// Messages and questions as one line each, in the order shown: line breaks become single spaces,
// and a question is led by the answer it got ("Answered No: ...").
std::string OneLineMessages(const std::vector<til::ShownMessage>& shown);

} // namespace ravelle::cli
