// Timing of the schedule of payments printed to a PDF file: a 360-payment monthly loan through
// the Qt printer surface, as ravelle-cli print schedule --pdf and the TIL screen's PDF printer
// draw it. The loan is computed once; each iteration prints the whole document.
#include "cli/apr_options.h"
#include "reports/qt_printer_service.h"
#include "reports/qt_printer_surface.h"
#include "reports/report_frame.h"
#include "reports/schedule_report.h"

#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <stdexcept>

namespace {

using namespace ravelle;

class NoticeCounter : public reports::ReportHost {
public:
    void ShowNotice(int) override { ++notices; }
    int notices = 0;
};

til::TilLoan ThirtyYearLoan() {
    cli::AprRequest request;
    request.amountFinanced = "100000";
    request.payments = "360";
    request.payment = "804.62";
    request.frequencyListText = "Monthly";
    request.perseverance = "2";
    request.speed = "1";
    cli::AprOutcome outcome = cli::RunAprCalculation(request);
    if (!outcome.aprFilled) {
        throw std::runtime_error("the 360-payment loan gave no APR");
    }
    reports::SetNumlinesFromPeriod(outcome.loan);
    return outcome.loan;
}

void BM_Schedule360PaymentsToPdf(benchmark::State& state) {
    const til::TilLoan loan = ThirtyYearLoan();
    QTemporaryDir folder;
    const std::string path = folder.filePath("schedule.pdf").toStdString();
    reports::QtPrinterService printers;
    printers.makeCurrent(reports::kPdfPrinterName);
    reports::PrintRunState runState;
    NoticeCounter host;
    reports::ReportContext context{runState, host, "0", "0", CalendarDate::FromYmd(2002, 3, 10)};
    for (auto _ : state) {
        reports::QtPrinterSurface surface(printers);
        surface.setOutputFile(path);
        reports::SetUpPrinterForReport(surface);
        reports::PrintScheduleNew(surface, loan, context);
    }
    if (host.notices != 0) {
        state.SkipWithError("the schedule showed a printing problem");
    }
}

} // namespace

BENCHMARK(BM_Schedule360PaymentsToPdf)->Unit(benchmark::kMillisecond);
