// The two forms of an APR result on the command line.
#include "cli/apr_output.h"

#include "cli/irregular_output.h"
#include "shell/message_box.h"

#include <optional>
#include <ostream>
#include <string>

namespace ravelle::cli {
namespace {

using til::ResultField;

std::string_view shownTitle(const til::ShownMessage& message) {
    return message.title.empty() ? std::string_view(shell::kDefaultTitle)
                                 : std::string_view(message.title);
}

// The result fields in the screen's order: the label the result block gives each, and its key in
// the JSON object.
struct ResultLine {
    std::string_view label;
    std::string_view key;
    ResultField field;
};
constexpr ResultLine kResultLines[] = {
    {"Amount Financed", "amount_financed", ResultField::Text2_0},
    {"Finance Charge", "finance_charge", ResultField::Text2_1},
    {"Total of Payments", "total_of_payments", ResultField::Text2_2},
    {"Regular Payment", "regular_payment", ResultField::Text2_3},
    {"Number of Payments", "number_of_payments", ResultField::Text2_4},
    {"APR =", "apr_2", ResultField::APR_0},
    {"", "apr_3", ResultField::APR_1},
    {"", "apr_4", ResultField::APR_2},
    {"Test number", "test_number", ResultField::TestNumber_3},
};

std::string_view answerWord(int answer) {
    switch (answer) {
    case til::kAnswerYes:
        return "Yes";
    case til::kAnswerNo:
        return "No";
    case til::kAnswerCancel:
        return "Cancel";
    }
    return "?";
}

} // namespace

void PrintAprResult(std::ostream& out, const AprOutcome& outcome) {
    for (const til::ShownMessage& message : outcome.host.shown) {
        out << (message.answer ? "Question" : "Message") << " [" << shownTitle(message) << "]\n"
            << shell::ShownText(message.text) << '\n';
        if (message.answer) {
            out << "Answered: " << answerWord(*message.answer) << '\n';
        }
        out << '\n';
    }
    for (const ResultLine& line : kResultLines) {
        const std::string text = outcome.host.ResultText(line.field);
        out << line.label << std::string(20 - line.label.size(), ' ')
            << std::string(text.size() < 14 ? 14 - text.size() : 0, ' ') << text << '\n';
    }
    out << "Passes" << std::string(14, ' ') << outcome.loan.NumLoops << '\n';
    if (outcome.exact) {
        const std::string exact = til::ExactAprText(outcome.exact->exact.apr);
        out << "Exact APR" << std::string(11, ' ') << std::string(14 - exact.size(), ' ') << exact
            << '\n';
        if (const std::optional<std::string> warning =
                til::SteppedAprWarning(outcome.SteppedApr(), outcome.exact->exact.apr)) {
            out << *warning << '\n';
        }
        const tolerance::Verdicts& verdicts = outcome.exact->verdicts;
        if (verdicts.apr || verdicts.financeCharge) {
            out << '\n';
        }
        for (const std::optional<tolerance::Verdict>& verdict :
             {verdicts.apr, verdicts.financeCharge}) {
            if (verdict) {
                out << verdict->sentence << '\n';
            }
        }
    } else if (!outcome.exactRefusal.empty()) {
        out << "Exact APR: " << outcome.exactRefusal << '\n';
    }
}

void WriteAprJson(JsonWriter& json, const AprOutcome& outcome) {
    const til::MemoryTilHost& host = outcome.host;
    const til::TilLoan& loan = outcome.loan;
    json.BeginObject();
    for (const ResultLine& line : kResultLines) {
        json.Key(line.key);
        json.String(host.ResultText(line.field));
    }
    json.Key("passes");
    json.Integer(loan.NumLoops);
    json.Key("periodic_rate");
    json.Number(loan.testrate);
    json.Key("apr");
    json.Number(outcome.aprFilled ? std::optional(loan.testrate * loan.ratedivisor) : std::nullopt);
    const til::TilDisclosureCheck* exact = outcome.exact ? &*outcome.exact : nullptr;
    json.Key("exact_apr");
    json.Number(exact ? std::optional(exact->exact.apr) : std::nullopt);
    json.Key("exact_apr_4");
    json.String(exact ? til::ExactAprText(exact->exact.apr) : std::string());
    json.Key("exact_apr_warning");
    const std::optional<std::string> warning =
        exact ? til::SteppedAprWarning(outcome.SteppedApr(), exact->exact.apr) : std::nullopt;
    if (warning) {
        json.String(*warning);
    } else {
        json.Null();
    }
    json.Key("exact_apr_refusal");
    if (outcome.exactRefusal.empty()) {
        json.Null();
    } else {
        json.String(outcome.exactRefusal);
    }
    if (outcome.disclosed) {
        json.Key("verdicts");
        if (exact) {
            WriteVerdictsJson(json, exact->verdicts);
        } else {
            json.Null();
        }
    }
    json.Key("return_code");
    json.Integer(loan.ReturnCode);
    json.Key("messages");
    json.BeginArray();
    for (const til::ShownMessage& message : host.shown) {
        json.BeginObject();
        json.Key("title");
        json.String(shownTitle(message));
        json.Key("text");
        json.String(message.text);
        json.Key("style");
        json.Integer(message.style);
        json.Key("answer");
        json.Integer(message.answer);
        json.EndObject();
    }
    json.EndArray();
    json.EndObject();
}

} // namespace ravelle::cli
