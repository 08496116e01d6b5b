// PrintR78Info: the one-page Rule of 78s report of a calculation, PrintCopies pages in one
// document: the three dates, the day and month counts, the sums of the digits and the fraction,
// and each charge with its earned part and its refund.
#pragma once

#include "calc/rule78/rule78_refund.h"
#include "reports/printer_surface.h"
#include "reports/report_frame.h"

#include <string_view>

namespace ravelle::reports {

// Page geometry of the report, in twips: left margin and top of the title block, and the right
// edges of the columns (the period and money labels move right by the font's label shift, the
// sums labels by its sums shift).
inline constexpr int kRule78LeftX = 710;
inline constexpr int kRule78TopY = 820;
inline constexpr int kRule78DateLabelRight = 8440;
inline constexpr int kRule78DateRight = 10220;
inline constexpr int kRule78PeriodLabelRight = 7120;
inline constexpr int kRule78DaysRight = 9140;
inline constexpr int kRule78MonthsRight = 10460;
inline constexpr int kRule78SumsLabelRight = 2520;
inline constexpr int kRule78SumsDescriptionRight = 9260;
inline constexpr int kRule78SumsNumberRight = 10080;
inline constexpr int kRule78MoneyLabelRight = 8640;
inline constexpr int kRule78MoneyRight = 10440;

// Prints the report of `result` (an accepted calculation, with the amounts, dates and rounding
// it was computed from) on `surface`: twips, portrait, letter, the report font of settings
// line 12 (PrintRunState::ReportFontName is set from it), then PrintCopies copies, each under
// its own title block, and the document ended. A step the printer does not support is skipped;
// any other printing failure shows notice 40 and ends the document. `TypeOfDoc` is not used.
void PrintR78Info(PrinterSurface& surface, const rule78::Rule78Result& result,
                  ReportContext& context, std::string_view TypeOfDoc = {});

} // namespace ravelle::reports
