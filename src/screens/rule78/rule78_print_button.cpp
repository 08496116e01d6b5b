// The Rule of 78s screen's print run.
#include "screens/rule78/rule78_print_button.h"

#include "reports/rule78_report.h"
#include "screens/rule78/frm_rule78_data.h"

#include <QPointer>

namespace ravelle::print {

PrintJob Rule78CalculationsJob(rule78::FrmRule78Data& screen) {
    const QPointer<rule78::FrmRule78Data> window = &screen;
    return {
        .caller = 2,
        .noticeText = "Rule of 78's Calculations",
        .pdfFileName = "Rule of 78s Calculations.pdf",
        .recordStartupPrinter = false,
        .arrowAtEnd = false,
        .screen = &screen,
        .checks =
            [window] {
                return !window.isNull() && !window->closed() && window->CalculateForPrinting();
            },
        .report =
            [window](reports::PrinterSurface& surface, reports::ReportContext& context) {
                if (!window.isNull() && window->storedResult().has_value()) {
                    reports::PrintR78Info(surface, *window->storedResult(), context);
                }
            },
    };
}

std::function<void(rule78::FrmRule78Data&)> Rule78PrintRun(PrintRunner& printing) {
    return [&printing](rule78::FrmRule78Data& screen) {
        printing.PrintRun(Rule78CalculationsJob(screen));
    };
}

} // namespace ravelle::print
