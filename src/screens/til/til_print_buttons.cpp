// The TIL screen's two print runs.
#include "screens/til/til_print_buttons.h"

#include "screens/til/frm_til_data_entry.h"
#include "reports/schedule_report.h"
#include "reports/til_report.h"
#include "shell/toolkit.h"

#include <QLineEdit>
#include <QPointer>

namespace ravelle::print {
namespace {

using TilReport = void (*)(reports::PrinterSurface&, const til::TilLoan&, reports::ReportContext&);

// What a TIL run does after Calculate, with the loan it left: false ends the run.
using AfterCalculate = bool (*)(til::FrmTILDataEntryNEW&, til::TilLoan&);

// A print run of the TIL screen: Calculate, then `afterCalculate` decides whether the run goes
// on; `report` prints the screen's loan.
PrintJob TilJob(til::FrmTILDataEntryNEW& screen, std::string noticeText, std::string pdfFileName,
                AfterCalculate afterCalculate, TilReport report) {
    const QPointer<til::FrmTILDataEntryNEW> window = &screen;
    return {
        .caller = 1,
        .noticeText = std::move(noticeText),
        .pdfFileName = std::move(pdfFileName),
        .screen = &screen,
        .checks =
            [window, afterCalculate] {
                if (window.isNull()) {
                    return false;
                }
                window->PressCalculate();
                return !window.isNull() && afterCalculate(*window, window->loan());
            },
        .report =
            [window, report](reports::PrinterSurface& surface, reports::ReportContext& context) {
                if (!window.isNull()) {
                    report(surface, window->loan(), context);
                }
            },
    };
}

// The calculations button ends the run on a refused or stopped calculation and on a missing
// entry.
bool CalculationsMayPrint(til::FrmTILDataEntryNEW& screen, til::TilLoan& loan) {
    if (loan.ReturnCode == 2) {
        loan.StopCalc1 = til::kTrue;
        screen.controls().TextAmountFinanced->setFocus(Qt::OtherFocusReason);
        shell::PumpEvents();
        return false;
    }
    if (loan.LessThanZeroProblem != til::kFalse) {
        loan.LessThanZeroProblem = til::kFalse;
        shell::SetMousePointer(&screen, shell::pointer::kIBeam);
        return false;
    }
    return true;
}

// The schedule button ends the run only on a missing entry; it sets the lines of a block.
bool ScheduleMayPrint(til::FrmTILDataEntryNEW&, til::TilLoan& loan) {
    if (loan.LessThanZeroProblem != til::kFalse) {
        loan.LessThanZeroProblem = til::kFalse;
        return false;
    }
    reports::SetNumlinesFromPeriod(loan);
    return true;
}

} // namespace

PrintJob TilCalculationsJob(til::FrmTILDataEntryNEW& screen) {
    return TilJob(screen, "TIL Info", "TIL Calculations.pdf", CalculationsMayPrint,
                  reports::PrintTILInfo);
}

PrintJob TilScheduleJob(til::FrmTILDataEntryNEW& screen) {
    return TilJob(screen, "TIL Schedule", "Schedule of Payments.pdf", ScheduleMayPrint,
                  reports::PrintScheduleNew);
}

void ConnectTilPrintButtons(til::FrmTILDataEntryNEW& screen, PrintRunner& printing) {
    const auto connectRun = [&screen, &printing](void (til::FrmTILDataEntryNEW::*request)(),
                                                 PrintJob (*job)(til::FrmTILDataEntryNEW&)) {
        QObject::connect(&screen, request, &screen, [&screen, &printing, job] {
            if (!screen.calculationRunning()) {
                printing.PrintRun(job(screen));
            }
        });
    };
    connectRun(&til::FrmTILDataEntryNEW::printCalculationsRequested, TilCalculationsJob);
    connectRun(&til::FrmTILDataEntryNEW::printScheduleRequested, TilScheduleJob);
}

} // namespace ravelle::print
