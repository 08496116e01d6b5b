// The two reports of the Irregular Payments screen: the calculations report (the transaction's
// advances and payment rows, the results, each flow's unit-periods and fraction, and the verdicts
// on the disclosed figures) and the schedule of payments (one line per flow by the actuarial
// method, with yearly and loan totals). Both print in the report font of settings line 12 under
// the report frame's title block, and break onto further pages with their own page headings.
#pragma once

#include "calc/appj/appj_engine.h"
#include "calc/tolerance/disclosure_tolerance.h"
#include "reports/printer_surface.h"
#include "reports/report_frame.h"

namespace ravelle::reports {

// A computed transaction: what was entered and what the engine and the tolerance rules made of it.
struct IrregularReportData {
    const appj::Transaction& transaction;
    const appj::AppjResult& result;
    const tolerance::Disclosed& disclosed;
    const tolerance::Verdicts& verdicts;
};

// Page geometry in twips: left margin, top of the title block, the lowest line of a page and the
// right edge of the widest column.
inline constexpr int kIrregularLeftX = 710;
inline constexpr int kIrregularTopY = 820;
inline constexpr int kIrregularLastLineY = 14000;
inline constexpr int kIrregularRightEdge = 10700;

// Each prints PrintCopies copies into one document on `surface` and ends it; a step the printer
// does not support is skipped, any other failure shows notice 40 and ends the document.
void PrintIrregularCalculations(PrinterSurface& surface, const IrregularReportData& data,
                                ReportContext& context);
void PrintIrregularSchedule(PrinterSurface& surface, const IrregularReportData& data,
                            ReportContext& context);
// Both in one document: each copy's calculations, then its schedule from a new page.
void PrintIrregularCalculationsAndSchedule(PrinterSurface& surface, const IrregularReportData& data,
                                           ReportContext& context);

} // namespace ravelle::reports
