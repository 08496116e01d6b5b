// Calculate: the Calculate button of the TIL screen. Checks the loan, asks the questions its
// figures call for, fills the days of the first period when they are missing, and runs
// TilCalculations with the stand-by notice, the hourglass and StopButton shown.
//
// In this order:
//   1. Focus to the days field, pump, focus to the window (the fields' leaving rules run).
//   2. A missing number of payments or most common payment: as in 7. Payments short of the
//      amount financed: message, ReturnCode 2, stop.
//   3. Total of payments above 10 x the amount financed: question; No stops with ReturnCode 2.
//   4. Two payments whose irregular amounts alone repay the loan: question; No as in 3.
//   5. ReturnCode 0, hourglass, LessThanZeroProblem 0, NumLoops 0.
//   6. An empty days text takes the frequency's default days.
//   7. CheckForLessThanZero; a missing entry stops.
//   8. Payments exactly equal to the amount financed: question; No stops with ReturnCode 2.
//   9. Stand-by notice, StopButton, StopCalc1 0, TilCalculations; StopButton hidden again
//      however the search ended.
//  10. Focus to the amount financed.
#pragma once

#include "calc/til/til_host.h"
#include "calc/til/til_loan.h"

#include <string_view>

namespace ravelle::til {

void Calculate(TilLoan& loan, TilHost& host);

// The missing-entry guard: the first of the amount financed, the number of payments and the
// most common payment whose text's leading number is 0 or less gets its message and the focus,
// and LessThanZeroProblem becomes -1. Otherwise nothing happens.
void CheckForLessThanZero(TilLoan& loan, TilHost& host);

// An entry error: the text with the critical icon and the title "Data Entry Error Message".
void ShowEntryError(TilHost& host, std::string_view text);

} // namespace ravelle::til
