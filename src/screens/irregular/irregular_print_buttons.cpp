// The Irregular Payments screen's print runs.
#include "screens/irregular/irregular_print_buttons.h"

#include "reports/irregular_report.h"
#include "screens/irregular/frm_irregular.h"

#include <QPointer>

namespace ravelle::print {
namespace {

using ReportFunction = void (*)(reports::PrinterSurface&, const reports::IrregularReportData&,
                                reports::ReportContext&);

PrintJob IrregularJob(irregular::FrmIrregular& screen, std::string noticeText,
                      std::string pdfFileName, ReportFunction report) {
    const QPointer<irregular::FrmIrregular> window = &screen;
    return {
        .caller = 3,
        .noticeText = std::move(noticeText),
        .pdfFileName = std::move(pdfFileName),
        .recordStartupPrinter = true,
        .arrowAtEnd = true,
        .screen = &screen,
        .checks =
            [window] {
                return !window.isNull() && !window->closed() && window->CalculateForPrinting();
            },
        .report =
            [window, report](reports::PrinterSurface& surface, reports::ReportContext& context) {
                if (window.isNull() || !window->computed()) {
                    return;
                }
                const irregular::ComputedTransaction& computed = *window->computed();
                report(
                    surface,
                    {computed.transaction, computed.result, computed.disclosed, computed.verdicts},
                    context);
            },
    };
}

} // namespace

PrintJob IrregularCalculationsJob(irregular::FrmIrregular& screen) {
    return IrregularJob(screen, "Irregular Payments Calculations",
                        "Irregular Payments Calculations.pdf", reports::PrintIrregularCalculations);
}

PrintJob IrregularScheduleJob(irregular::FrmIrregular& screen) {
    return IrregularJob(screen, "Irregular Payments Schedule", "Irregular Payments Schedule.pdf",
                        reports::PrintIrregularSchedule);
}

std::function<void(irregular::FrmIrregular&)> IrregularCalculationsRun(PrintRunner& printing) {
    return [&printing](irregular::FrmIrregular& screen) {
        printing.PrintRun(IrregularCalculationsJob(screen));
    };
}

std::function<void(irregular::FrmIrregular&)> IrregularScheduleRun(PrintRunner& printing) {
    return [&printing](irregular::FrmIrregular& screen) {
        printing.PrintRun(IrregularScheduleJob(screen));
    };
}

} // namespace ravelle::print
