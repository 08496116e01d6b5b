// The print run with scripted dialogs, a fake printer list and the recording surface: cancel in
// either dialog, a printer chosen and the earlier one made current again, printer steps the
// printer does not support skipped, notice 40 on another failure, the "Printing" notice and its
// failures (notice 19), RestorePrinter, and a run that compares with the recorded printer only.
#include "print/print_message.h"
#include "print/print_run.h"
#include "print_test_support.h"
#include "reports/til_report.h"
#include "shell/toolkit.h"
#include "shell/twips.h"
#include "shell/widget_properties.h"

#include <QApplication>
#include <QLabel>
#include <QScreen>
#include <QtTest>

using ravelle::print::PrintJob;
using ravelle::print::testing::PrintFixture;
using ravelle::print::testing::Pump;
namespace print = ravelle::print;
namespace reports = ravelle::reports;
namespace shell = ravelle::shell;
using reports::SurfaceOperation;

namespace {

// Turns a std::string from the run state or the fakes into a QString, so it can be compared with
// the QStringLiteral values the tests expect.
QString qs(const std::string& text) {
    return QString::fromStdString(text);
}

// What the report saw when the run called it.
struct ReportCall {
    // The name the fake printer list gave while the report ran, which is the printer the run had
    // made current at that moment.
    std::string printer;
    // PrintCopies from the run state as the report saw it; the chosen copy count reaches the
    // report this way, while the surface itself is set to one copy.
    int copies = 0;
    // The three notice fields keep these defaults when the runner had no notice window while the
    // report ran.
    bool noticeVisible = false;
    std::string noticeText;
    QString noticeCaption;
};

// Script for the Case Description dialog that presses CommentsOK(0); the cancel test presses
// CommentsOK(1) instead, and only index 0 lets the run go on to the Print Document dialog.
print::testing::ScriptedDialogs::Script okCaseDescription() {
    return [](QDialog& dialog) { print::testing::Click(dialog, "CommentsOK(0)"); };
}

// Script for the Print Document dialog: it picks a printer by its exact list text when one is
// given, then presses Command1(0). An empty name leaves the printer the dialog already shows. The
// cancel test presses Command1(1).
print::testing::ScriptedDialogs::Script printNow(const QString& printer = {}) {
    return [printer](QDialog& dialog) {
        if (!printer.isEmpty()) {
            print::testing::ChoosePrinter(dialog, printer);
        }
        print::testing::Click(dialog, "Command1(0)");
    };
}

} // namespace

// Each test gets a fresh fixture and calling screen from init() and loses them in cleanup(), so
// scripts, recordings and the lazily made runner never carry over from one test to the next.
class PrintRunTest : public QObject {
    Q_OBJECT

private:
    // Rebuilt before every test, so the runner that runner() makes on first use is new for each
    // test too.
    std::unique_ptr<PrintFixture> fixture;
    // Passed to every job as .screen; the tests read its mouse pointer after the run to see what
    // the run left there.
    std::unique_ptr<QWidget> screen;
    // Filled by the report lambda of job(); an empty vector means the report never ran.
    std::vector<ReportCall> reportCalls;

    // A job whose report records what it saw and prints one line.
    PrintJob job(const std::string& what = "TIL Info") {
        // Caller 1 with empty checks. Tests that need caller 2, no startup recording or refusing
        // checks change fields on the returned copy. The report lambda captures this, so the job
        // may run only while the test object and its fixture live.
        return {
            .caller = 1,
            .noticeText = what,
            .pdfFileName = "TIL Calculations.pdf",
            .screen = screen.get(),
            .checks = {},
            .report = [this](reports::PrinterSurface& surface, reports::ReportContext& context) {
                // A snapshot taken at the moment the report runs, so the tests can check the
                // printer, the copy count and the notice as they were during printing.
                ReportCall call;
                call.printer = fixture->printers.currentPrinterName();
                call.copies = context.state.PrintCopies;
                // noticeWindow() is null when no notice is open; printOnAChosenPrinterThenRestore
                // expects it open and visible here, and null again after the run.
                if (const print::PrintMessage* notice = fixture->runner().noticeWindow()) {
                    call.noticeVisible = notice->isVisible();
                    call.noticeText = notice->labelText();
                    call.noticeCaption = notice->windowTitle();
                }
                reportCalls.push_back(call);
                // The single print here is what the tests count in surface.texts(), and it is the
                // step that aFailingReportStillEndsTheRun makes fail.
                reports::PrintReportDocument(surface, context.host, [](auto& s) {
                    s.print("report line");
                    return true;
                });
            }};
    }

    // PrintRun returns after the whole run. Pumping then handles the events it posted. Both counts
    // must be zero: ScriptedDialogs closes a dialog a script left open and shows one with no
    // script queued, so a bad script shows up here instead of hanging the test.
    void run(const PrintJob& printJob) {
        fixture->runner().PrintRun(printJob);
        Pump();
        QCOMPARE(fixture->dialogs.leftOpen(), 0);
        QCOMPARE(fixture->dialogs.unscripted(), 0);
    }

    // The dialogs' object names in the order shown, as a QStringList, so they can be compared with
    // a list literal.
    QStringList shownDialogs() const {
        QStringList names;
        for (const std::string& name : fixture->dialogs.shown()) {
            names << qs(name);
        }
        return names;
    }

private slots:
    // QtTest calls this before each test function: a new temporary settings file, a printer list
    // whose current printer is "Office Laser", empty scripts and no runner yet.
    void init() {
        fixture = std::make_unique<PrintFixture>();
        screen = std::make_unique<QWidget>();
        screen->setObjectName(QStringLiteral("CallingScreen"));
        reportCalls.clear();
    }
    // Called after each test function; it drops the screen and then the fixture, which takes the
    // runner with it.
    void cleanup() {
        screen.reset();
        fixture.reset();
    }

    // Cancel in the Case Description dialog: no Print Document dialog, nothing printed, the case
    // lines as before the dialog.
    void cancelInTheCaseDescription() {
        // Case lines set before the dialog, so the test can show that text typed in the dialog is
        // not kept after a cancel.
        fixture->state.CaseLine1 = "Before 1";
        fixture->state.CaseLine2 = "Before 2";
        // A recorded name that differs from the current "Office Laser"; it stays unchanged, which
        // shows the run ended before it records the current printer.
        fixture->state.StartupPrinterName = "Earlier";
        // The script types over RefLine1 and moves the focus off it with Tab, as a user would,
        // before it presses CommentsOK(1).
        fixture->dialogs.then([](QDialog& dialog) {
            print::testing::TypeInto(dialog, "RefLine1", QStringLiteral("Changed"));
            print::testing::PressKey(dialog, Qt::Key_Tab);
            print::testing::Click(dialog, "CommentsOK(1)");
        });
        run(job());
        // Only the Case Description dialog appeared; the run never reached the Print Document
        // dialog.
        QCOMPARE(shownDialogs(), QStringList{"FrmComment"});
        QCOMPARE(reportCalls.size(), 0u);
        QVERIFY(fixture->surface.texts().empty());
        QVERIFY(fixture->surface.settings().empty());
        QCOMPARE(qs(fixture->state.CaseLine1), QStringLiteral("Before 1"));
        QCOMPARE(qs(fixture->state.CaseLine2), QStringLiteral("Before 2"));
        QVERIFY(!fixture->state.PrintCancelled);
        // This cancel leaves the I-beam pointer on the calling screen, while a cancel in the Print
        // Document dialog leaves the arrow.
        QCOMPARE(shell::MousePointer(screen.get()), shell::pointer::kIBeam);
        // The run ended before recording the current printer.
        QCOMPARE(qs(fixture->state.StartupPrinterName), QStringLiteral("Earlier"));
        // A cancel shows no message box.
        QCOMPARE(fixture->boxes.shown().size(), 0u);
    }

    // Cancel in the Print Document dialog after choosing another printer: nothing printed, the
    // previous printer current again.
    void cancelInThePrintDocumentAfterChoosingAPrinter() {
        fixture->dialogs.then(okCaseDescription());
        // Picking a printer makes it current at once, before any button is pressed. The QCOMPARE
        // inside the script checks this, and then Command1(1) cancels.
        fixture->dialogs.then([this](QDialog& dialog) {
            print::testing::ChoosePrinter(dialog, QStringLiteral("Back Room"));
            QCOMPARE(qs(fixture->printers.currentPrinterName()), QStringLiteral("Back Room"));
            print::testing::Click(dialog, "Command1(1)");
        });
        run(job());
        QCOMPARE(shownDialogs(), (QStringList{"FrmComment", "Form1"}));
        QCOMPARE(reportCalls.size(), 0u);
        QVERIFY(fixture->surface.documents().empty());
        // The recorded name is "Office Laser". The run recorded the printer before the dialog
        // changed it, and after the cancel it made that printer current again.
        QCOMPARE(qs(fixture->state.StartupPrinterName), QStringLiteral("Office Laser"));
        QCOMPARE(qs(fixture->printers.currentPrinterName()), QStringLiteral("Office Laser"));
        QVERIFY(!fixture->state.PrintCancelled);
        QCOMPARE(shell::MousePointer(screen.get()), shell::pointer::kArrow);
    }

    // A print on a printer chosen in the dialog: the report runs there, under the notice, with
    // the copies chosen; afterwards the previous printer is current again.
    void printOnAChosenPrinterThenRestore() {
        fixture->state.CaseLine1 = "Kept";
        fixture->dialogs.then(okCaseDescription());
        fixture->dialogs.then([](QDialog& dialog) {
            print::testing::ChoosePrinter(dialog, QStringLiteral("Back Room"));
            // After the Command2(2) click the report sees 3 copies, where a run without the click
            // sees 1.
            print::testing::Click(dialog, "Command2(2)");
            print::testing::Click(dialog, "Command1(0)");
        });
        run(job("TIL Schedule"));
        QCOMPARE(reportCalls.size(), 1u);
        const ReportCall& call = reportCalls[0];
        QCOMPARE(qs(call.printer), QStringLiteral("Back Room"));
        QCOMPARE(call.copies, 3);
        QVERIFY(call.noticeVisible);
        QCOMPARE(qs(call.noticeText),
                 QStringLiteral("Printing \r\n\r\nTIL Schedule\r\n\r\non\r\n\r\nBack Room"));
        QCOMPARE(call.noticeCaption, QStringLiteral("Ravelle"));
        // One copy, twips, portrait, letter, before the report.
        QStringList settings;
        for (const std::string& setting : fixture->surface.settings()) {
            settings << qs(setting);
        }
        QCOMPARE(settings,
                 (QStringList{"copies 1", "scale twips", "orientation 1", "paper size 1"}));
        QCOMPARE(fixture->surface.documents().size(), 1u);
        QVERIFY(fixture->surface.documents()[0].ended);
        QCOMPARE(fixture->runner().noticeWindow(), nullptr);
        // Printing happened on "Back Room", yet "Office Laser", the printer recorded at the start,
        // is current again afterwards.
        QCOMPARE(qs(fixture->printers.currentPrinterName()), QStringLiteral("Office Laser"));
        QCOMPARE(qs(fixture->state.CaseLine1), QStringLiteral("Kept"));
        QVERIFY(!fixture->state.PrintCancelled);
        QCOMPARE(shell::MousePointer(screen.get()), shell::pointer::kArrow);
        QCOMPARE(fixture->boxes.shown().size(), 0u);
    }

    // No printer is chosen here, so the report runs on the list's current "Office Laser" with the
    // default single copy.
    void printOnTheCurrentPrinterChangesNothing() {
        fixture->dialogs.then(okCaseDescription());
        fixture->dialogs.then(printNow());
        run(job());
        QCOMPARE(reportCalls.size(), 1u);
        QCOMPARE(qs(reportCalls[0].printer), QStringLiteral("Office Laser"));
        QCOMPARE(reportCalls[0].copies, 1);
        // The Print Document dialog made its first entry current once; nothing was restored.
        QCOMPARE(fixture->printers.madeCurrent().size(), 1u);
    }

    // A printer step the printer does not support, or an invalid call, is skipped.
    void aStepThePrinterCannotTakeIsSkipped_data() {
        // Each row gives the surface step to fail and the failure number. The row names call 483
        // "not supported" and 5 "invalid call". Only orientation and paper size have a row for 5.
        QTest::addColumn<int>("operation");
        QTest::addColumn<int>("number");
        QTest::newRow("copies, not supported") << int(SurfaceOperation::Copies) << 483;
        QTest::newRow("scale, not supported") << int(SurfaceOperation::Scale) << 483;
        QTest::newRow("orientation, not supported") << int(SurfaceOperation::Orientation) << 483;
        QTest::newRow("paper size, not supported") << int(SurfaceOperation::PaperSize) << 483;
        QTest::newRow("orientation, invalid call") << int(SurfaceOperation::Orientation) << 5;
        QTest::newRow("paper size, invalid call") << int(SurfaceOperation::PaperSize) << 5;
    }
    void aStepThePrinterCannotTakeIsSkipped() {
        QFETCH(int, operation);
        QFETCH(int, number);
        // Only the named surface step throws; every other step goes through.
        fixture->surface.failOn(static_cast<SurfaceOperation>(operation),
                                ravelle::Failure(number, "refused"));
        fixture->dialogs.then(okCaseDescription());
        fixture->dialogs.then(printNow(QStringLiteral("Back Room")));
        run(job());
        // No box appears, and the report still runs, prints its one line and ends the document.
        // The failing step was skipped and the run went on.
        QCOMPARE(fixture->boxes.shown().size(), 0u);
        QCOMPARE(reportCalls.size(), 1u);
        QCOMPARE(fixture->surface.texts().size(), 1u);
        QVERIFY(fixture->surface.documents().at(0).ended);
        QCOMPARE(qs(fixture->printers.currentPrinterName()), QStringLiteral("Office Laser"));
    }

    // Any other failure: notice 40 "Printing problem" with the failure's description and number,
    // nothing printed; the earlier printer is current again and the next run prints.
    void anotherFailureShowsNotice40() {
        // A printerError on the orientation step, which comes before the report, ends the run with
        // a box instead of being skipped.
        fixture->surface.failOn(SurfaceOperation::Orientation, ravelle::failure::printerError(), 1);
        fixture->dialogs.then(okCaseDescription());
        fixture->dialogs.then(printNow(QStringLiteral("Back Room")));
        run(job());
        QCOMPARE(fixture->boxes.shown().size(), 1u);
        const shell::MessageBoxRequest& box = fixture->boxes.shown()[0];
        QCOMPARE(qs(box.title), QStringLiteral("Printing problem"));
        QCOMPARE(box.style, 16);
        // After a CRLF pair, the box text ends with the failure's description, two spaces, then
        // "#" and its number. QVERIFY2 prints the whole text when this fails.
        QVERIFY2(qs(box.text).endsWith(QStringLiteral("\r\n\r\nPrinter error  #482")),
                 box.text.c_str());
        QCOMPARE(reportCalls.size(), 0u);
        QCOMPARE(fixture->runner().noticeWindow(), nullptr);
        QCOMPARE(shell::MousePointer(screen.get()), shell::pointer::kArrow);
        QCOMPARE(qs(fixture->printers.currentPrinterName()), QStringLiteral("Office Laser"));
        QVERIFY(!fixture->state.PrintCancelled);

        // A second run on the same runner prints and adds no box, so the failed run left the
        // runner able to print again.
        fixture->dialogs.then(okCaseDescription());
        fixture->dialogs.then(printNow());
        run(job());
        QCOMPARE(reportCalls.size(), 1u);
        QCOMPARE(fixture->boxes.shown().size(), 1u);
    }

    // A cancelled failure on the paper size step ends the run with no box and no report call.
    void aUserCancelEndsTheRunSilently() {
        fixture->surface.failOn(SurfaceOperation::PaperSize, ravelle::failure::cancelled(), 1);
        fixture->dialogs.then(okCaseDescription());
        fixture->dialogs.then(printNow());
        run(job());
        QCOMPARE(fixture->boxes.shown().size(), 0u);
        QCOMPARE(reportCalls.size(), 0u);
    }

    // A failure numbered 367 during the run shows notice 19 instead of 40.
    void failure367ShowsNotice19() {
        // A failure numbered 367 on the copies step brings up the box titled "Sorry, but ..."
        // instead of "Printing problem".
        fixture->surface.failOn(SurfaceOperation::Copies, ravelle::Failure(367, "Unable to load"),
                                1);
        fixture->dialogs.then(okCaseDescription());
        fixture->dialogs.then(printNow());
        run(job());
        QCOMPARE(fixture->boxes.shown().size(), 1u);
        QCOMPARE(qs(fixture->boxes.shown()[0].title), QStringLiteral("Sorry, but ..."));
        QVERIFY(qs(fixture->boxes.shown()[0].text).startsWith(QStringLiteral("An unknown error")));
    }

    // The report handles its own failures (notice 40 with the failure's detail); the run goes
    // on: the notice closes and the earlier printer comes back.
    void aFailingReportStillEndsTheRun() {
        // The print call inside the report fails. The report has still been called once, the box
        // comes from the report's own handling, and afterwards the run still closes the notice and
        // restores the printer.
        fixture->surface.failOn(SurfaceOperation::Print, ravelle::failure::deviceIoError());
        fixture->dialogs.then(okCaseDescription());
        fixture->dialogs.then(printNow(QStringLiteral("Back Room")));
        run(job());
        QCOMPARE(reportCalls.size(), 1u);
        QCOMPARE(fixture->boxes.shown().size(), 1u);
        QCOMPARE(qs(fixture->boxes.shown()[0].title), QStringLiteral("Printing problem"));
        QVERIFY2(
            qs(fixture->boxes.shown()[0].text).endsWith(QStringLiteral("Device I/O error  #57")),
            fixture->boxes.shown()[0].text.c_str());
        QCOMPARE(fixture->runner().noticeWindow(), nullptr);
        QCOMPARE(qs(fixture->printers.currentPrinterName()), QStringLiteral("Office Laser"));
    }

    void checksThatRefuseShowNoDialog() {
        PrintJob refused = job();
        int checked = 0;
        // checked is a local captured by reference; this is fine only because run() finishes the
        // whole job before the test returns.
        refused.checks = [&checked] {
            ++checked;
            return false;
        };
        run(refused);
        QCOMPARE(checked, 1);
        QVERIFY(fixture->dialogs.shown().empty());
        QCOMPARE(reportCalls.size(), 0u);
        // Refusing checks leave the pointer at kDefault, so the run did not touch it.
        QCOMPARE(shell::MousePointer(screen.get()), shell::pointer::kDefault);
    }

    // The Rule of 78s run sets caller 2 and compares with the printer recorded before it; it
    // leaves the pointer as it is.
    void aRunThatComparesWithTheRecordedPrinter() {
        // The recorded printer differs from the current "Office Laser", so the test can see which
        // of the two the run makes current at the end.
        fixture->state.StartupPrinterName = "Back Room";
        PrintJob rule78 = job("Rule of 78's Calculations");
        rule78.caller = 2;
        // With recordStartupPrinter false the run keeps StartupPrinterName as set. With arrowAtEnd
        // false the pointer stays at kDefault.
        rule78.recordStartupPrinter = false;
        rule78.arrowAtEnd = false;
        fixture->dialogs.then([](QDialog& dialog) {
            // The Case Description dialog shows this caller's text in Label2 before the script
            // presses CommentsOK(0).
            QVERIFY(dialog.findChild<QLabel*>(QStringLiteral("Label2"))
                        ->text()
                        .contains(QStringLiteral("Interest refund calculations")));
            print::testing::Click(dialog, "CommentsOK(0)");
        });
        fixture->dialogs.then(printNow());
        run(rule78);
        QCOMPARE(reportCalls.size(), 1u);
        QCOMPARE(qs(reportCalls[0].printer), QStringLiteral("Office Laser"));
        QCOMPARE(qs(reportCalls[0].noticeText),
                 QStringLiteral(
                     "Printing \r\n\r\nRule of 78's Calculations\r\n\r\non\r\n\r\nOffice Laser"));
        // Printing ran on "Office Laser", but afterwards the recorded "Back Room" is current and
        // CaseDescriptionCaller is back at 0.
        QCOMPARE(qs(fixture->state.StartupPrinterName), QStringLiteral("Back Room"));
        QCOMPARE(qs(fixture->printers.currentPrinterName()), QStringLiteral("Back Room"));
        QCOMPARE(int(fixture->state.CaseDescriptionCaller), 0);
        QCOMPARE(shell::MousePointer(screen.get()), shell::pointer::kDefault);
    }

    // A failure ending the Rule of 78s run shows notice 40 and leaves the pointer as it was.
    void aFailureEndingTheRule78RunLeavesThePointer() {
        PrintJob rule78 = job("Rule of 78's Calculations");
        rule78.caller = 2;
        rule78.recordStartupPrinter = false;
        rule78.arrowAtEnd = false;
        fixture->surface.failOn(SurfaceOperation::Orientation, ravelle::failure::printerError(), 1);
        fixture->dialogs.then(okCaseDescription());
        fixture->dialogs.then(printNow());
        run(rule78);
        QCOMPARE(fixture->boxes.shown().size(), 1u);
        QCOMPARE(qs(fixture->boxes.shown()[0].title), QStringLiteral("Printing problem"));
        QCOMPARE(reportCalls.size(), 0u);
        // With arrowAtEnd false even a failed run leaves the pointer at kDefault.
        QCOMPARE(shell::MousePointer(screen.get()), shell::pointer::kDefault);
    }

    // The PDF printer's save dialog cancelled: the run ends like Cancel in the dialog.
    void pdfSaveDialogCancelled() {
        // The surface prints to a file and the PDF printer is current. The queued nullopt stands
        // for pressing Cancel in the save dialog.
        fixture->surface.setPrintsToFile(true);
        fixture->printers.makeCurrent(reports::kPdfPrinterName);
        fixture->pdfFiles.answerNext(std::nullopt);
        fixture->dialogs.then(okCaseDescription());
        fixture->dialogs.then(printNow());
        run(job());
        // The save dialog was offered exactly once, suggesting the job's pdfFileName.
        QCOMPARE(fixture->pdfFiles.suggested().size(), 1u);
        QCOMPARE(qs(fixture->pdfFiles.suggested()[0]), QStringLiteral("TIL Calculations.pdf"));
        QCOMPARE(reportCalls.size(), 0u);
        QVERIFY(fixture->surface.documents().empty());
        // Cancelling the save dialog does not set PrintCancelled, just as a cancel in the dialogs
        // does not.
        QVERIFY(!fixture->state.PrintCancelled);
    }

    // A run asked for while one runs (a click let through by an event pump) is ignored.
    void aSecondRunDuringARunIsIgnored() {
        PrintJob outer = job();
        // The outer job's checks start a second PrintRun on the same runner while the outer run is
        // still going. They then return false, so the outer run ends there too.
        outer.checks = [this] {
            fixture->runner().PrintRun(job());
            return false;
        };
        run(outer);
        // The inner job has empty checks, which in the other tests lead to the Case Description
        // dialog. No dialog shown means the inner call did nothing.
        QVERIFY(fixture->dialogs.shown().empty());
        QVERIFY(!fixture->runner().running());
    }

    // PrintNotice with 1 opens the notice and with 2 closes it.
    void theNoticeWindow() {
        fixture->printers.makeCurrent("Back Room");
        fixture->runner().PrintNotice(1, "TIL Info");
        const print::PrintMessage* notice = fixture->runner().noticeWindow();
        QVERIFY(notice != nullptr);
        QVERIFY(notice->isVisible());
        QVERIFY(!notice->isModal());
        QCOMPARE(notice->objectName(), QStringLiteral("PrintMessage"));
        QCOMPARE(notice->windowTitle(), QStringLiteral("Ravelle"));
        QVERIFY(!(notice->windowFlags() & Qt::WindowCloseButtonHint));
        // The notice is 3900 by 2190 twips and centred on the primary screen: 1950 and 1095 are
        // half its width and height. On a screen 28800 twips wide its left edge is at 14400 − 1950
        // = 12450 twips, converted back to pixels.
        QCOMPARE(shell::WidthTwips(notice), 3900);
        QCOMPARE(shell::HeightTwips(notice), 2190);
        const QRect screenArea = QGuiApplication::primaryScreen()->geometry();
        QCOMPARE(notice->x(),
                 screenArea.x() +
                     shell::TwipsToPixels(shell::PixelsToTwips(screenArea.width()) / 2.0 - 1950));
        QCOMPARE(notice->y(),
                 screenArea.y() +
                     shell::TwipsToPixels(shell::PixelsToTwips(screenArea.height()) / 2.0 - 1095));
        const QLabel* label = notice->Label1();
        QCOMPARE(shell::LeftTwips(label), 240);
        QCOMPARE(shell::TopTwips(label), 360);
        QCOMPARE(shell::WidthTwips(label), 3375);
        QCOMPARE(shell::HeightTwips(label), 1695);
        QVERIFY(label->font().bold());
        QCOMPARE(label->font().pointSizeF(), 8.25);
        // Masking the alignment checks only the horizontal centring, whatever vertical flags are
        // set.
        QCOMPARE(label->alignment() & Qt::AlignHCenter, Qt::AlignHCenter);
        // The label holds plain line feeds, while labelText() in the run tests returns CRLF pairs.
        QCOMPARE(label->text(), QStringLiteral("Printing \n\nTIL Info\n\non\n\nBack Room"));
        fixture->runner().PrintNotice(2, "Done");
        QCOMPARE(fixture->runner().noticeWindow(), nullptr);
    }

    // A failure inside PrintNotice shows notice 19; closing still closes the notice.
    void aFailureInsideTheNoticeShowsNotice19() {
        // From here on currentPrinterName() throws. PrintNotice then shows the "Sorry, but ..."
        // box and leaves no notice open.
        fixture->printers.failCurrentName(ravelle::failure::printerError());
        fixture->runner().PrintNotice(1, "TIL Info");
        QCOMPARE(fixture->runner().noticeWindow(), nullptr);
        QCOMPARE(fixture->boxes.shown().size(), 1u);
        QCOMPARE(qs(fixture->boxes.shown()[0].title), QStringLiteral("Sorry, but ..."));
        QVERIFY(qs(fixture->boxes.shown()[0].text).endsWith(QStringLiteral("Printer error  #482")));

        // Once the printer names answer again a notice opens. A failure while closing adds a
        // second box, but the notice is still gone.
        fixture->printers.failCurrentName(std::nullopt);
        fixture->runner().PrintNotice(1, "TIL Info");
        QVERIFY(fixture->runner().noticeWindow() != nullptr);
        fixture->printers.failCurrentName(ravelle::failure::printerError());
        fixture->runner().PrintNotice(2, "Done");
        QCOMPARE(fixture->boxes.shown().size(), 2u);
        QCOMPARE(fixture->runner().noticeWindow(), nullptr);
    }

    // Each row gives the recorded name and the printer expected to be current afterwards. A name
    // missing from the list, or an empty one, leaves "Office Laser" current.
    void restorePrinter_data() {
        QTest::addColumn<QString>("recorded");
        QTest::addColumn<QString>("currentAfter");
        QTest::newRow("in the list") << "Back Room"
                                     << "Back Room";
        QTest::newRow("gone from the list") << "Old Printer"
                                            << "Office Laser";
        QTest::newRow("empty") << ""
                               << "Office Laser";
    }
    void restorePrinter() {
        QFETCH(QString, recorded);
        QFETCH(QString, currentAfter);
        fixture->state.StartupPrinterName = recorded.toStdString();
        // RestorePrinter is called on its own, with no run around it.
        fixture->runner().RestorePrinter();
        QCOMPARE(qs(fixture->printers.currentPrinterName()), currentAfter);
    }
};

// QTEST_MAIN makes the QApplication the widgets need and runs every private slot. The moc include
// is needed because the Q_OBJECT class lives in this .cpp.
QTEST_MAIN(PrintRunTest)
#include "print_run_test.moc"
