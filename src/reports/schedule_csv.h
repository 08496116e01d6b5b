// The schedule of payments as CSV (RFC 4180) for a spreadsheet: the figures of the printed
// schedule (schedule_lines.h), one row per payment.
#pragma once

#include "calc/til/til_loan.h"

#include <string>

namespace ravelle::reports {

// A heading row, one row per payment (its number, its year and month, or its period and place
// in the period, then payment, interest, principal and remaining balance), and a last row with
// the loan's interest and principal totals. Amounts are plain numbers with two decimals, rounded
// as the printed schedule shows them ("1234.50", "0.05", "-0.25"); texts are quoted; rows end with
// CR LF. The blocks are those of loan.numlines (SetNumlinesFromPeriod). Throws ravelle::Failure
// when a figure overflows.
std::string ScheduleCsv(const til::TilLoan& loan);

} // namespace ravelle::reports
