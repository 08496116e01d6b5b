// PrintTILInfo: the one-page TIL calculations report of a loan, PrintCopies pages in one document.
#pragma once

#include "calc/til/til_loan.h"
#include "reports/printer_surface.h"
#include "reports/report_frame.h"

namespace ravelle::reports {

// Page geometry of the report, in twips.
inline constexpr int kTilLeftX = 710;
inline constexpr int kTilTopY = 820;
inline constexpr int kTilLabelRight = 7020; // plus the label shift of the report font
inline constexpr int kTilValueRight = 9020;

// Prints the report of `loan` (unchanged) on `surface`, which the print run has set to one
// copy, twips, portrait and letter. Sets PrintRunState::ReportFontName from settings line 12.
void PrintTILInfo(PrinterSurface& surface, const til::TilLoan& loan, ReportContext& context);

} // namespace ravelle::reports
