// The TIL screen's two print runs.
#include "print/til_print_buttons.h"

#include "calc/til/frm_til_data_entry.h"
#include "reports/schedule_report.h"
#include "reports/til_report.h"
#include "shell/toolkit.h"

#include <QLineEdit>
#include <QPointer>

namespace ravelle::print {

PrintJob TilCalculationsJob(til::FrmTILDataEntryNEW& screen) {
    const QPointer<til::FrmTILDataEntryNEW> window = &screen;
    return {
        .caller = 1,
        .noticeText = "TIL Info",
        .pdfFileName = "TIL Calculations.pdf",
        .screen = &screen,
        .checks =
            [window] {
                if (window.isNull()) {
                    return false;
                }
                window->PressCalculate();
                til::TilLoan& loan = window->loan();
                if (loan.ReturnCode == 2) {
                    loan.StopCalc1 = til::kTrue;
                    window->controls().TextAmountFinanced->setFocus(Qt::OtherFocusReason);
                    shell::PumpEvents();
                    return false;
                }
                if (loan.LessThanZeroProblem != til::kFalse) {
                    loan.LessThanZeroProblem = til::kFalse;
                    shell::SetMousePointer(window.data(), shell::pointer::kIBeam);
                    return false;
                }
                return true;
            },
        .report =
            [window](reports::PrinterSurface& surface, reports::ReportContext& context) {
                if (!window.isNull()) {
                    reports::PrintTILInfo(surface, window->loan(), context);
                }
            },
    };
}

PrintJob TilScheduleJob(til::FrmTILDataEntryNEW& screen) {
    const QPointer<til::FrmTILDataEntryNEW> window = &screen;
    return {
        .caller = 1,
        .noticeText = "TIL Schedule",
        .pdfFileName = "Schedule of Payments.pdf",
        .screen = &screen,
        .checks =
            [window] {
                if (window.isNull()) {
                    return false;
                }
                window->PressCalculate();
                til::TilLoan& loan = window->loan();
                if (loan.LessThanZeroProblem != til::kFalse) {
                    loan.LessThanZeroProblem = til::kFalse;
                    return false;
                }
                reports::SetNumlinesFromPeriod(loan);
                return true;
            },
        .report =
            [window](reports::PrinterSurface& surface, reports::ReportContext& context) {
                if (!window.isNull()) {
                    reports::PrintScheduleNew(surface, window->loan(), context);
                }
            },
    };
}

void ConnectTilPrintButtons(til::FrmTILDataEntryNEW& screen, PrintRunner& printing) {
    QObject::connect(&screen, &til::FrmTILDataEntryNEW::printCalculationsRequested, &screen,
                     [&screen, &printing] {
                         if (!screen.calculationRunning()) {
                             printing.PrintRun(TilCalculationsJob(screen));
                         }
                     });
    QObject::connect(&screen, &til::FrmTILDataEntryNEW::printScheduleRequested, &screen,
                     [&screen, &printing] {
                         if (!screen.calculationRunning()) {
                             printing.PrintRun(TilScheduleJob(screen));
                         }
                     });
}

} // namespace ravelle::print
