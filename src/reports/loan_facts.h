// The fact lines of a loan that the TIL calculations report and the schedule of payments both
// print: each label with its value as printed.
#pragma once

#include "calc/til/til_loan.h"

#include <array>
#include <string>

namespace ravelle::reports {

struct LoanFact {
    std::string label;
    std::string value;
};

// When the irregular final payment prints as "NA": when it equals the regular payment (the TIL
// report), or also when it is 0 (the schedule).
enum class FinalPaymentNa { WhenRegular, WhenRegularOrZero };

// Amount financed, finance charge, total of payments, the regular payment, the number of
// payments, the days of an irregular first period and the irregular first and final payments.
std::array<LoanFact, 8> LoanFacts(const til::TilLoan& loan, FinalPaymentNa finalPaymentNa);

} // namespace ravelle::reports
