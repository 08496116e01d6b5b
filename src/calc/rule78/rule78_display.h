// The texts of a Rule of 78s result as the screen's result grid and column captions show them,
// and the per-charge view of the result that the grid, the report and the command line share.
#pragma once

#include "calc/rule78/rule78_refund.h"

#include <array>
#include <string>

namespace ravelle::rule78 {

// The pattern of the nine result boxes: 1114.8649 -> "1,114.86", 0.5 -> ".50", 0 -> ".00".
inline constexpr const char* kResultPattern = "##,###.00";
// The pattern of the fraction: 171/666 -> ".2568", 0 -> ".".
inline constexpr const char* kFractionPattern = ".####";

// One charge of the result: the whole amount, its earned part and its refund.
struct ChargeSplit {
    double Amount = 0.0;
    double Earned = 0.0;
    double Refund = 0.0;
};

// The finance charge, other charge #1 and other charge #2, in that order.
std::array<ChargeSplit, 3> ChargeSplits(const Rule78Result& result);

// The texts of the result boxes Text2(0)..Text2(8): the three amounts, the three earned parts
// and the three refunds, each through kResultPattern.
std::array<std::string, 9> ResultBoxTexts(const Rule78Result& result);

// The captions of the column headings Label1(9), Label1(10), Label1(11), lines broken by CR LF:
// "Amount of charge for\r\n36 months", "Amount\r\nearned for\r\n18 months",
// "Refund\r\ndue for\r\n18 months".
std::array<std::string, 3> ColumnCaptions(const Rule78Result& result);

// A month count or a day count as a plain whole number, with its minus sign when negative.
std::string WholeNumberText(double wholeNumber);

// The fraction (RefundDigitSum / LoanDigitSum) through kFractionPattern.
std::string FractionText(const Rule78Result& result);

} // namespace ravelle::rule78
