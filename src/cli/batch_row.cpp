// The header and the rows of a batch file.
#include "cli/batch_row.h"

#include "calc/til/frequency_table.h"
#include "common/number_reading.h"

#include <algorithm>
#include <cctype>

namespace ravelle::cli {
namespace {

constexpr std::array<std::string_view, 3> kTrueWords{"true", "yes", "1"};
constexpr std::array<std::string_view, 3> kFalseWords{"false", "no", "0"};

std::string_view nameOf(BatchColumn column) {
    return kBatchColumnNames[static_cast<std::size_t>(column)];
}

std::string quoted(std::string_view text) {
    std::string quotedText(1, '"');
    quotedText.append(text);
    quotedText += '"';
    return quotedText;
}

std::string lowered(std::string_view text) {
    std::string lower(text);
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return lower;
}

// One row's cells by column.
class RowCells {
public:
    RowCells(const BatchHeader& header, std::span<const std::string> fields)
        : header_(header), fields_(fields) {}

    // The cell's text; empty when the file has no such column.
    std::string text(BatchColumn column) const {
        const std::optional<std::size_t> index = header_.index[static_cast<std::size_t>(column)];
        return index ? fields_[*index] : std::string();
    }

    // The cell's text, or nothing when it is empty or the file has no such column.
    std::optional<std::string> given(BatchColumn column) const {
        std::string cell = text(column);
        if (cell.empty()) {
            return std::nullopt;
        }
        return cell;
    }

private:
    const BatchHeader& header_;
    std::span<const std::string> fields_;
};

// The frequency's list text and the number of payments, checked against each other as the
// command line checks its options, except that a single payment with a periodic frequency is
// left to the single-payment question of the days field.
std::variant<AprRequest, std::string> readLoan(const RowCells& cells) {
    AprRequest request;
    request.naming = ValueNaming::Column;
    request.answerPreselected = true;
    request.perseverance = "2";
    request.speed = "1";
    request.amountFinanced = cells.text(BatchColumn::AmountFinanced);
    request.payment = cells.text(BatchColumn::Payment);
    request.payments = cells.text(BatchColumn::Payments);
    request.firstPeriodDays = cells.given(BatchColumn::FirstPeriodDays);
    request.firstPayment = cells.given(BatchColumn::FirstPayment);
    request.finalPayment = cells.given(BatchColumn::FinalPayment);

    const bool singlePayment = LeadingNumber(request.payments) == 1.0;
    const std::optional<std::string> word = cells.given(BatchColumn::Frequency);
    if (!word) {
        // As on the screen, typing 1 payment chooses "Actual Days".
        request.frequencyListText =
            singlePayment ? til::kActualDays : *FrequencyListTextOf("monthly");
    } else if (const std::optional<std::string_view> listText = FrequencyListTextOf(*word)) {
        request.frequencyListText = *listText;
    } else {
        return "frequency " + quoted(*word) + " must be one of " + FrequencyWordList();
    }

    if (request.frequencyListText == til::kActualDays) {
        if (request.payments.empty()) {
            request.payments.assign(1, '1');
        } else if (!singlePayment) {
            return "frequency actual-days is a single payment: payments must be 1 or empty (not " +
                   quoted(request.payments) + ")";
        }
    } else if (singlePayment) {
        if (request.frequencyListText == FrequencyListTextOf("every-four-weeks")) {
            return "payments 1 is a single-payment loan: its frequency is actual-days (write "
                   "actual-days or leave the frequency empty)";
        }
        // Leaving the days field asks the single-payment question; empty days are the
        // frequency's own.
        request.firstPeriodDays = request.firstPeriodDays.value_or("");
    }
    return request;
}

} // namespace

std::variant<BatchHeader, std::string> ReadBatchHeader(std::span<const std::string> names) {
    BatchHeader header;
    header.names.assign(names.begin(), names.end());
    for (std::size_t position = 0; position < names.size(); ++position) {
        const auto known =
            std::find(kBatchColumnNames.begin(), kBatchColumnNames.end(), names[position]);
        if (known == kBatchColumnNames.end()) {
            continue;
        }
        std::optional<std::size_t>& index =
            header.index[static_cast<std::size_t>(known - kBatchColumnNames.begin())];
        if (index) {
            return "the header names the column " + quoted(*known) + " twice";
        }
        index = position;
    }
    for (const BatchColumn required : {BatchColumn::AmountFinanced, BatchColumn::Payment}) {
        if (!header.index[static_cast<std::size_t>(required)]) {
            std::string known;
            for (const std::string_view name : kBatchColumnNames) {
                known += known.empty() ? "" : ", ";
                known += name;
            }
            return "the header row has no column " + quoted(nameOf(required)) +
                   " (the columns read are " + known + ")";
        }
    }
    return header;
}

std::variant<BatchRow, std::string> ReadBatchRow(const BatchHeader& header,
                                                 std::span<const std::string> fields) {
    if (fields.size() != header.names.size()) {
        return "the row has " + std::to_string(fields.size()) + " fields where the header has " +
               std::to_string(header.names.size());
    }
    const RowCells cells(header, fields);
    BatchRow row;
    std::variant<AprRequest, std::string> loan = readLoan(cells);
    if (const std::string* refusal = std::get_if<std::string>(&loan)) {
        return *refusal;
    }
    row.request = std::get<AprRequest>(std::move(loan));

    til::DisclosureCheckEntries& disclosure = row.request.disclosure;
    if (const std::optional<std::string> secured = cells.given(BatchColumn::SecuredByDwelling)) {
        const std::string word = lowered(*secured);
        if (std::find(kTrueWords.begin(), kTrueWords.end(), word) != kTrueWords.end()) {
            disclosure.securedByDwelling = true;
        } else if (std::find(kFalseWords.begin(), kFalseWords.end(), word) == kFalseWords.end()) {
            return "secured_by_dwelling " + quoted(*secured) +
                   " must be true, false, yes, no, 1 or 0";
        }
    }
    try {
        disclosure.apr = LeaveDisclosureField("disclosed-apr", ValueNaming::Column,
                                              cells.text(BatchColumn::DisclosedApr),
                                              til::LeaveDisclosedAprField);
        disclosure.financeCharge = LeaveDisclosureField(
            "disclosed-finance-charge", ValueNaming::Column,
            cells.text(BatchColumn::DisclosedFinanceCharge), til::LeaveDisclosedFinanceChargeField);
    } catch (const UsageError& refused) {
        return refused.what();
    }
    return row;
}

} // namespace ravelle::cli
