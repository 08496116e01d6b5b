// One row of a batch computed.
#include "cli/batch_compute.h"

#include "calc/til/exact_apr.h"
#include "calc/til/til_messages.h"
#include "common/display_format.h"
#include "shell/message_box.h"

#include <sstream>

namespace ravelle::cli {
namespace {

enum Cell : std::size_t {
    Apr4,
    ExactApr4,
    FinanceCharge,
    TotalOfPayments,
    AprAccurate,
    AprRule,
    AprDifference,
    FinanceChargeAccurate,
    FinanceChargeRule,
    FinanceChargeDifference,
    Status,
    Message,
};

// The text with its line breaks turned into single spaces and blank lines dropped.
std::string oneLine(const std::string& text) {
    std::istringstream lines(shell::ShownText(text));
    std::string joined;
    for (std::string line; std::getline(lines, line);) {
        while (!line.empty() && line.back() == ' ') {
            line.pop_back();
        }
        if (line.empty()) {
            continue;
        }
        joined += joined.empty() ? "" : " ";
        joined += line;
    }
    return joined;
}

// The difference as disclosed minus actual: negative when understated.
std::string signedDifference(const tolerance::Verdict& verdict, std::string_view pattern) {
    const double difference = verdict.direction == tolerance::Direction::Understated
                                  ? -verdict.difference
                                  : verdict.difference;
    return Format(difference, pattern);
}

void putVerdict(const std::optional<tolerance::Verdict>& verdict, std::string_view pattern,
                std::string& accurate, std::string& rule, std::string& difference) {
    if (!verdict) {
        return;
    }
    accurate = verdict->accurate ? "true" : "false";
    rule = verdict->rule;
    difference = signedDifference(*verdict, pattern);
}

bool gaveUp(const til::ShownMessage& message) {
    return message.text == til::messages::kSolveGaveUp ||
           message.text == til::messages::kPassLimitGaveUp;
}

BatchResult refused(std::string message) {
    BatchResult result;
    result.status = BatchStatus::Refused;
    result.cells[Message] = std::move(message);
    return result;
}

// The status of a calculation that filled no APR: a question answered No stopped it, the search
// gave up, or the loan was refused.
BatchStatus statusWithoutApr(const AprOutcome& outcome) {
    for (const til::ShownMessage& message : outcome.host.shown) {
        if (message.answer == til::kAnswerNo) {
            return BatchStatus::Stopped;
        }
    }
    for (const til::ShownMessage& message : outcome.host.shown) {
        if (gaveUp(message)) {
            return BatchStatus::GaveUp;
        }
    }
    return BatchStatus::Refused;
}

} // namespace

std::string_view StatusWord(BatchStatus status) {
    switch (status) {
    case BatchStatus::Ok:
        return "ok";
    case BatchStatus::Refused:
        return "refused";
    case BatchStatus::GaveUp:
        return "gave-up";
    case BatchStatus::Stopped:
        return "stopped";
    }
    return "refused";
}

std::string OneLineMessages(const std::vector<til::ShownMessage>& shown) {
    std::string joined;
    for (const til::ShownMessage& message : shown) {
        joined += joined.empty() ? "" : " | ";
        if (message.answer) {
            joined += *message.answer == til::kAnswerYes  ? "Answered Yes: "
                      : *message.answer == til::kAnswerNo ? "Answered No: "
                                                          : "Answered Cancel: ";
        }
        joined += oneLine(message.text);
    }
    return joined;
}

BatchResult ComputeBatchRow(const std::variant<BatchRow, std::string>& row) {
    if (const std::string* refusal = std::get_if<std::string>(&row)) {
        BatchResult result = refused(oneLine(*refusal));
        result.cells[Status] = StatusWord(result.status);
        return result;
    }
    const BatchRow& loanRow = std::get<BatchRow>(row);
    BatchResult result;
    try {
        const AprOutcome outcome = RunAprCalculation(loanRow.request);
        const til::MemoryTilHost& host = outcome.host;
        result.status = outcome.aprFilled ? BatchStatus::Ok : statusWithoutApr(outcome);
        result.cells[Apr4] = host.ResultText(til::ResultField::APR_2);
        result.cells[FinanceCharge] = host.ResultText(til::ResultField::Text2_1);
        result.cells[TotalOfPayments] = host.ResultText(til::ResultField::Text2_2);
        result.cells[Message] = OneLineMessages(host.shown);
        if (outcome.exact) {
            result.cells[ExactApr4] = til::ExactAprText(outcome.exact->exact.apr);
            const tolerance::Verdicts& verdicts = outcome.exact->verdicts;
            putVerdict(verdicts.apr, "0.0000", result.cells[AprAccurate], result.cells[AprRule],
                       result.cells[AprDifference]);
            putVerdict(verdicts.financeCharge, "0.00", result.cells[FinanceChargeAccurate],
                       result.cells[FinanceChargeRule], result.cells[FinanceChargeDifference]);
        } else if (!outcome.exactRefusal.empty()) {
            // The stepped APR stands; the exact one could not be computed, and says why.
            std::string& message = result.cells[Message];
            message += (message.empty() ? "" : " | ") + std::string("Exact APR: ") +
                       oneLine(outcome.exactRefusal);
        }
    } catch (const UsageError& entryRefused) {
        result = refused(oneLine(entryRefused.what()));
    }
    result.cells[Status] = StatusWord(result.status);
    return result;
}

} // namespace ravelle::cli
