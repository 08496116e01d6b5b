// Loans for the report tests through the command line's loan entry and the APR engine, and
// helpers to read recorded pages.
#include "report_test_support.h"

#include "cli/apr_options.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <utility>

namespace ravelle::reports::testing {

LoanEntry Entry(std::string amountFinanced, std::string payments, std::string payment,
                std::string frequency) {
    LoanEntry entry;
    entry.amountFinanced = std::move(amountFinanced);
    entry.payments = std::move(payments);
    entry.payment = std::move(payment);
    entry.frequency = std::move(frequency);
    return entry;
}

til::TilLoan ComputeLoan(const LoanEntry& entry) {
    cli::AprRequest request;
    request.amountFinanced = entry.amountFinanced;
    request.payments = entry.payments;
    request.payment = entry.payment;
    request.frequencyListText = entry.frequency;
    request.firstPeriodDays = entry.firstPeriodDays;
    request.firstPayment = entry.firstPayment;
    request.finalPayment = entry.finalPayment;
    request.perseverance = "2";
    request.speed = "1";
    cli::AprOutcome outcome = cli::RunAprCalculation(request);
    EXPECT_TRUE(outcome.aprFilled) << "no APR for " << entry.amountFinanced << " in "
                                   << entry.payments << " payments of " << entry.payment;
    return outcome.loan;
}

std::vector<RecordedText> TextsAtY(const std::vector<RecordedText>& page, float y) {
    std::vector<RecordedText> line;
    for (const RecordedText& text : page) {
        if (std::fabs(text.y - y) < 1.0f) {
            line.push_back(text);
        }
    }
    std::stable_sort(line.begin(), line.end(),
                     [](const RecordedText& a, const RecordedText& b) { return a.x < b.x; });
    return line;
}

std::optional<RecordedText> FindText(const std::vector<RecordedText>& texts,
                                     const std::string& text) {
    for (const RecordedText& candidate : texts) {
        if (candidate.text == text) {
            return candidate;
        }
    }
    return std::nullopt;
}

std::string PageAsText(const std::vector<RecordedText>& page) {
    std::map<long, std::string> lines;
    for (const RecordedText& text : page) {
        std::string& line = lines[std::lround(text.y)];
        const auto column = static_cast<std::size_t>(std::max(0L, std::lround(text.x / 144.0f)));
        if (line.size() < column) {
            line.resize(column, ' ');
        }
        line.replace(column, std::min(text.text.size(), line.size() - column), text.text);
    }
    std::string result;
    for (const auto& [y, line] : lines) {
        result += std::to_string(y) + "\t" + line + "\n";
    }
    return result;
}

} // namespace ravelle::reports::testing
