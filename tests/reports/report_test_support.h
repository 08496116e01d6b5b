// Shared by the report tests: loans computed by the APR engine as the TIL screen's Calculate
// computes them, a host that records notices, and ways to look at a recorded page.
#pragma once

#include "calc/til/til_loan.h"
#include "reports/recording_surface.h"
#include "reports/report_frame.h"

#include <optional>
#include <string>
#include <vector>

namespace ravelle::reports::testing {

struct LoanEntry {
    std::string amountFinanced;
    std::string payments;
    std::string payment;
    std::string frequency = "Monthly"; // the list text
    std::optional<std::string> firstPeriodDays;
    std::optional<std::string> firstPayment;
    std::optional<std::string> finalPayment;
};

// The entry of a loan with no irregular first period or payments.
LoanEntry Entry(std::string amountFinanced, std::string payments, std::string payment,
                std::string frequency = "Monthly");

// Types the loan into the entry fields and presses Calculate; fails the test when no APR results.
til::TilLoan ComputeLoan(const LoanEntry& entry);

class RecordingHost : public ReportHost {
public:
    void ShowNotice(int number) override { notices.push_back(number); }
    std::vector<int> notices;
};

// A print-run state, host and settings for one report.
struct ReportFixture {
    PrintRunState state;
    RecordingHost host;
    ReportContext context{state, host, "0", "0", CalendarDate::FromYmd(2002, 3, 10)};
};

// The texts printed at one height of a page (within a twip), left to right, blanks kept.
std::vector<RecordedText> TextsAtY(const std::vector<RecordedText>& page, float y);

// The first text that equals `text` exactly, if any.
std::optional<RecordedText> FindText(const std::vector<RecordedText>& texts,
                                     const std::string& text);

// A page as lines of text, one per height, each text starting at its x / 144 twips column:
// readable in a failure message, and the way the Courier New schedule looks on paper.
std::string PageAsText(const std::vector<RecordedText>& page);

} // namespace ravelle::reports::testing
