// PrintScheduleNew: the schedule of payments, an amortization table of the loan in blocks of a
// year (monthly loans) or a period, with block totals and loan totals, PrintCopies copies in one
// document. Always 12-point Courier New.
#pragma once

#include "calc/til/til_loan.h"
#include "reports/printer_surface.h"
#include "reports/report_frame.h"

namespace ravelle::reports {

// The shift of the first page from settings line 18: 150, 300, 450, 600, 700, 800 and 900 give
// -200, -150, -100, 0, 25, 50 and 75 twips; any other value 0.
double ScheduleTopOffset(std::string_view line18);

// The payments per block the schedule print run sets from the period length: 30 or 28 days give
// 12, 7 or 14 days give 13; any other length leaves numlines as it was.
void SetNumlinesFromPeriod(til::TilLoan& loan);

// Prints the schedule of `loan` (unchanged) on `surface`, which the print run has set to one
// copy, twips, portrait and letter. The payments per block come from loan.numlines; a loan
// whose numlines is not set (a single-payment "Actual Days" loan printed before any other
// schedule) prints all its payments in one block.
void PrintScheduleNew(PrinterSurface& surface, const til::TilLoan& loan, ReportContext& context);

} // namespace ravelle::reports
