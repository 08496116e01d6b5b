// TilCalculations: prepares the loan for the solve (the regular path or the single-payment
// "Actual Days" path), solves the annuity rate of the average payment and refines it.
//
// Solve loop, retried with Guess raised by 0.01 after a negative rate or any run-time failure
// (NumLoops is not reset by a retry):
//   1. Guess above 4.99: give up (testrate and Guess 0, the message, every result field empty).
//   2. r = SolveRate(NumMonths, -AverageAmount, presval, Guess); a = r x ratedivisor (percent).
//   3. a = 0: the zero-interest message; the APR fields keep what they showed.
//   4. a < 0: retry.
//   5. testrate = a / ratedivisor; TILFurtherCalculations from the starting step.
//   6. Unless the refinement gave up (APR(2) empty): APR(0) and APR(1) from testrate; Guess 0.01.
#pragma once

#include "calc/til/til_host.h"
#include "calc/til/til_loan.h"

namespace ravelle::til {

// Starting step of the refinement, per period: small for large loans.
inline constexpr double kLargeLoanStep = 0.0000001; // amount financed above 69,999
inline constexpr double kStep = 0.000001;
inline constexpr double kLargeLoanAbove = 69999;

// Above this Guess the solve loop gives up.
inline constexpr double kGuessLimit = 4.99;

void TilCalculations(TilLoan& loan, TilHost& host);

} // namespace ravelle::til
