// TilLoan: the loan record of the Truth-in-Lending screen, shared by the APR engine, the screen,
// the command line and the reports. Field names are the program's own.
#pragma once

#include <cstdint>
#include <string>

namespace ravelle::til {

// Flags of the record are 16-bit integers holding 0 (false) or -1 (true).
inline constexpr std::int16_t kFalse = 0;
inline constexpr std::int16_t kTrue = -1;

// Money in dollars as doubles; a rate is a fraction per payment period. Everything starts zeroed
// and strings empty, as the screen's record does when the screen loads.
struct TilLoan {
    double PV6Loan = 0.0;           // amount financed as entered (cents)
    double presval = 0.0;           // amount financed used by the solve (= PV6Loan per calculation)
    double NumMonths = 0.0;         // number of payments, a whole number; 1 on the Actual Days path
    double PV6PerPmt = 0.0;         // most common (regular) payment
    double Pmnt = 0.0;              // regular payment used by the refinement
    double IrregPmt = 0.0;          // first payment
    double IrregFinalPayment = 0.0; // final payment
    double TotalOfPayments = 0.0;
    double FinanceCharge = 0.0;    // TotalOfPayments - presval
    std::int16_t FirstPerDays = 0; // days from the loan date to the first payment
    double LengthofPeriod = 0.0;   // days in a regular period; on Actual Days the first period
    std::string frequency;         // short label: "Monthly", "Weekly", "Ev 2 wks", "Ev 4 wks"
    std::int16_t FreqOfPay = 0;    // payments per year: 12, 52, 26, 13
    double ratedivisor = 0.0;      // periods per year x 100; Actual Days: 365 / days x 100
    double Guess = 0.0;            // starting value of the rate solve
    double testrate = 0.0;         // periodic rate: the solve's result, then the refinement's
    std::int32_t NumLoops = 0;     // refinement passes of the current calculation
    std::int16_t StopCalc1 = 0;    // -1 once the user asked to stop
    std::uint8_t ReturnCode = 0;   // 2: refused, answered No or stopped; 0 otherwise
    std::int16_t LessThanZeroProblem = 0; // -1 when a required entry was missing
    std::int16_t BeenToIrregFirst = 0;    // the irregular first payment field has had the focus
    std::int16_t BeenToIrregFinal = 0;    // the irregular final payment field has had the focus
    std::int16_t numlines = 0;            // payments per schedule block: 12 or 13; 0 until printed
    std::int16_t ActualDaysLoan = 0;      // -1 when the last calculation was an Actual Days loan
};

} // namespace ravelle::til
