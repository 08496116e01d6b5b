// The results a case keeps and what is made of them.
#include "cases/case_results.h"

#include <algorithm>

namespace ravelle::cases {
namespace {

constexpr std::array<ResultName, til::kResultFieldCount + 1> kTilResults{{
    {"amount_financed", "Amount Financed"},
    {"finance_charge", "Finance Charge"},
    {"total_of_payments", "Total of Payments"},
    {"regular_payment", "Regular Payment"},
    {"number_of_payments", "Number of Payments"},
    {"apr_2", "APR"},
    {"apr_3", "APR (3 decimals)"},
    {"apr_4", "APR (4 decimals)"},
    {"test_number", "Test Number"},
    {"exact_apr_4", "Appendix J APR"},
}};

constexpr std::array<ResultName, 9> kRule78Results{{
    {"finance_charge_amount", "Finance Charge, amount"},
    {"other_charge_1_amount", "Other Charge #1, amount"},
    {"other_charge_2_amount", "Other Charge #2, amount"},
    {"finance_charge_earned", "Finance Charge, earned"},
    {"other_charge_1_earned", "Other Charge #1, earned"},
    {"other_charge_2_earned", "Other Charge #2, earned"},
    {"finance_charge_refund", "Finance Charge, refund"},
    {"other_charge_1_refund", "Other Charge #1, refund"},
    {"other_charge_2_refund", "Other Charge #2, refund"},
}};

constexpr std::array<std::string_view, 3> kChargeRows{"Finance Charge", "Other Charge #1",
                                                      "Other Charge #2"};
constexpr const char* kCrLf = "\r\n";

std::string trimmed(std::string_view text) {
    const std::size_t first = text.find_first_not_of(' ');
    if (first == std::string_view::npos) {
        return {};
    }
    const std::size_t last = text.find_last_not_of(' ');
    return std::string(text.substr(first, last - first + 1));
}

std::string_view labelOf(std::span<const ResultName> names, std::string_view name) {
    const auto found = std::find_if(names.begin(), names.end(),
                                    [&](const ResultName& result) { return result.name == name; });
    return found == names.end() ? name : found->label;
}

const std::string* textOf(std::span<const SavedResult> results, std::string_view name) {
    const auto found = std::find_if(results.begin(), results.end(),
                                    [&](const SavedResult& result) { return result.name == name; });
    return found == results.end() ? nullptr : &found->text;
}

std::string shownOrNone(const std::string* text) {
    if (text == nullptr) {
        return "(none)";
    }
    const std::string shown = trimmed(*text);
    return shown.empty() ? "(empty)" : shown;
}

} // namespace

std::span<const ResultName> TilResultNames() {
    return kTilResults;
}

std::span<const ResultName> Rule78ResultNames() {
    return kRule78Results;
}

std::span<const ResultName> ResultNamesOf(CaseKind kind) {
    switch (kind) {
    case CaseKind::Til:
        return kTilResults;
    case CaseKind::Rule78:
        return kRule78Results;
    case CaseKind::Irregular:
        break;
    }
    return {};
}

std::vector<SavedResult> TilResultsOf(const til::TilHost& host, std::string_view exactApr) {
    if (host.ResultText(til::ResultField::APR_0).empty() &&
        host.ResultText(til::ResultField::APR_2).empty()) {
        return {};
    }
    std::vector<SavedResult> results;
    for (std::size_t field = 0; field < til::kResultFieldCount; ++field) {
        results.push_back({std::string(kTilResults[field].name),
                           host.ResultText(static_cast<til::ResultField>(field))});
    }
    if (!exactApr.empty()) {
        results.push_back({std::string(kTilResults.back().name), std::string(exactApr)});
    }
    return results;
}

std::vector<SavedResult> Rule78ResultsOf(std::span<const std::string, 9> boxes) {
    if (std::all_of(boxes.begin(), boxes.end(),
                    [](const std::string& box) { return box.empty(); })) {
        return {};
    }
    std::vector<SavedResult> results;
    for (std::size_t box = 0; box < boxes.size(); ++box) {
        results.push_back({std::string(kRule78Results[box].name), boxes[box]});
    }
    return results;
}

std::optional<std::string> ResultsDifferMessage(std::span<const SavedResult> saved,
                                                std::span<const SavedResult> now, CaseKind kind) {
    std::string differences;
    for (const SavedResult& before : saved) {
        const std::string* after = textOf(now, before.name);
        if (after != nullptr && trimmed(*after) == trimmed(before.text)) {
            continue;
        }
        differences += std::string(kCrLf) + std::string(labelOf(ResultNamesOf(kind), before.name)) +
                       ": saved " + shownOrNone(&before.text) + ", now " + shownOrNone(after);
    }
    if (differences.empty()) {
        return std::nullopt;
    }
    return "The results calculated now differ from the results saved with this case." +
           std::string(kCrLf) + differences + kCrLf + kCrLf +
           "The screen shows the results calculated now.";
}

std::string TilResultsText(std::span<const SavedResult> results) {
    std::string text;
    for (const SavedResult& result : results) {
        text +=
            std::string(labelOf(kTilResults, result.name)) + '\t' + trimmed(result.text) + kCrLf;
    }
    return text;
}

std::string Rule78ResultsText(std::span<const std::string, 3> captions,
                              std::span<const std::string, 9> boxes) {
    std::string text;
    for (const std::string& caption : captions) {
        std::string heading;
        for (const char c : caption) {
            if (c == '\r') {
                continue;
            }
            heading += c == '\n' ? ' ' : c;
        }
        text += '\t' + trimmed(heading);
    }
    text += kCrLf;
    for (std::size_t row = 0; row < kChargeRows.size(); ++row) {
        text += std::string(kChargeRows[row]);
        for (std::size_t column = 0; column < 3; ++column) {
            text += '\t' + trimmed(boxes[column * 3 + row]);
        }
        text += kCrLf;
    }
    return text;
}

} // namespace ravelle::cases
