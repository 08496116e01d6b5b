// The texts of the TIL screen's result fields: the patterns and the one place that forms them,
// used by the engine and by hosts that show the search's progress.
#pragma once

#include "calc/til/til_host.h"
#include "calc/til/til_loan.h"

#include <string>
#include <string_view>

namespace ravelle::til {

inline constexpr std::string_view kAmountFinancedPattern = "#,###,###.00"; // Text2(0)
inline constexpr std::string_view kFinanceChargePattern = "###,###.00";    // Text2(1)
inline constexpr std::string_view kTotalOfPaymentsPattern = "###,###.00";  // Text2(2)
inline constexpr std::string_view kRegularPaymentPattern = "##,###.00";    // Text2(3)
inline constexpr std::string_view kNumberOfPaymentsPattern = "###";        // Text2(4)
inline constexpr std::string_view kApr0Pattern = "###.00%";                // APR(0)
inline constexpr std::string_view kApr1Pattern = "###.000%";               // APR(1)
inline constexpr std::string_view kApr2Pattern = "###.0000%";              // APR(2)
inline constexpr std::string_view kTestNumberPattern = "#,###,###.000";    // TestNumber(3)

// The APR as a fraction: testrate x ratedivisor / 100 (0.12 for 12 percent).
double AprFraction(double testrate, double ratedivisor);

// The text of APR(2) for a rate, and of TestNumber(3) for a present value: what the search
// shows on each pass.
std::string ProgressAprText(double testrate, double ratedivisor);
std::string ProgressTestNumberText(double presentValue);

// Text2(0) to Text2(4) from the record.
void WriteLoanTexts(const TilLoan& loan, TilHost& host);

// Empties Text2(0) to Text2(4), APR(0) to APR(2) and TestNumber(3).
void ClearResults(TilHost& host);

} // namespace ravelle::til
