// TILFurtherCalculations: the stepping search that moves the annuity rate until the present
// value of the loan's real payment stream (present_value.h) passes the amount financed, and the
// StopButton that ends it.
//
// From the solved rate, each pass moves testrate by the step Changefactor. The step is enlarged
// (by FarFactor x the speed setting, then by 5) while the present value is far from the amount
// financed and reduced (by NearDivisor, then FineDivisor or LateFineDivisor) as it comes within
// NearBand dollars and then one dollar. The tier constants depend on the amount financed. The
// search ends at the first rate whose present value has passed the amount financed, when the
// user stops it, or after more than 10,000 x the perseverance setting passes (the give-up).
#pragma once

#include "calc/til/til_host.h"
#include "calc/til/til_loan.h"

namespace ravelle::til {

// Settings lines read by the search: the perseverance and speed factors, as texts.
inline constexpr int kPerseveranceLine = 10;
inline constexpr int kSpeedLine = 11;

// Works on the record's IrregPmt, IrregFinalPayment, FirstPerDays, testrate, Pmnt, NumMonths,
// presval, LengthofPeriod and ratedivisor, and on the caller's two cells PartPerIntRate and
// Changefactor (the starting step; its sign and size change here). On return testrate holds the
// refined rate and APR(2) its text, or, after the give-up, every result field is empty and
// NumLoops is 0. A division by zero, an overflow, or a settings line 10 or 11 that does not read
// as a number throws ravelle::Failure; the fields then show what the last pass showed.
void TILFurtherCalculations(TilLoan& loan, TilHost& host, double& PartPerIntRate,
                            double& Changefactor);

// The click of StopButton: the search ends at its next pass, keeping the rate reached.
void StopButtonClick(TilLoan& loan, TilHost& host);

} // namespace ravelle::til
