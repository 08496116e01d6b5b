// The Rule of 78s screen's print button and File menu item through the whole print run: the case
// typed on the screen, calculated and printed on the recording surface; a refused calculation
// that prints nothing until mended; cancel in either dialog; copies; the earlier printer made
// current again.
#include "screens/rule78/frm_rule78_data.h"
#include "screens/rule78/rule78_print_button.h"
#include "print_test_support.h"
#include "rule78_screen_fixture.h"
#include "screen_printing.h"
#include "shell/toolkit.h"

#include <QAction>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

using ravelle::print::testing::OkCaseDescription;
using ravelle::print::testing::PrintNow;
using ravelle::print::testing::Pump;
using ravelle::print::testing::Qs;
using ravelle::rule78::testing::Rule78ScreenFixture;
namespace print = ravelle::print;
namespace reports = ravelle::reports;
namespace rule78 = ravelle::rule78;
namespace shell = ravelle::shell;

namespace {

// The Rule of 78s screen with its print run on a print runner over a fake printer list and the
// recording surface.
class Rule78Printing : public print::testing::ScreenPrinting {
public:
    Rule78Printing() {
        printers.makeCurrent("Office Laser");
        state.StartupPrinterName = "Office Laser"; // recorded when the settings were read
        start(printers, surface, state, screen.settings, screen.mainMenu.get());
        screen.printCalculations = print::Rule78PrintRun(runner());
        screen.open();
    }

    rule78::FrmRule78Data& window() { return screen.screen(); }

    // The texts of one recorded page, in order.
    QStringList pageTexts(int document, int page) const {
        QStringList texts;
        for (const reports::RecordedText& text : surface.pageTexts(document, page)) {
            texts << Qs(text.text);
        }
        return texts;
    }

    Rule78ScreenFixture screen;
    print::testing::FakePrinters printers;
    reports::RecordingSurface surface;
    reports::PrintRunState state;
};

} // namespace

class Rule78PrintTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<Rule78Printing> printing;

    const rule78::Rule78ScreenControls& controls() { return printing->window().controls(); }
    void typeWorkedExample() {
        printing->screen.typeCase("1500", "", "", "1 15 99", "7 20 2000", "1 15 2002");
    }

private slots:
    void init() { printing = std::make_unique<Rule78Printing>(); }
    void cleanup() {
        QCOMPARE(printing->dialogs.leftOpen(), 0);
        QCOMPARE(printing->dialogs.unscripted(), 0);
        printing.reset();
    }

    void printCalculations_data() {
        QTest::addColumn<bool>("fromMenu");
        QTest::newRow("btnPrintInformation") << false;
        QTest::newRow("Print these calculations") << true;
    }
    void printCalculations() {
        QFETCH(bool, fromMenu);
        typeWorkedExample();
        printing->dialogs.then(OkCaseDescription(QStringLiteral("Doe v. Roe, No. 12")));
        printing->dialogs.then(PrintNow());
        if (fromMenu) {
            printing->window().menus().print->trigger();
            Pump();
        } else {
            printing->press(controls().btnPrintInformation);
        }
        QCOMPARE(printing->shownDialogs(), (QStringList{"FrmComment", "Form1"}));
        QCOMPARE(printing->surface.documents().size(), 1u);
        QVERIFY(printing->surface.documents()[0].ended);
        const QStringList texts = printing->pageTexts(1, 1);
        for (const char* expected :
             {"Rule of 78s - Refund Calculation", "March 10, 2002", "Doe v. Roe, No. 12",
              "Jan-15-1999", "Jul-20-2000", "Jan-15-2002", "1096 days  =  ", "171", "666", ".2568",
              "Finance Charge for entire loan period (36 months)  =", "$1,500.00", "$1,114.86",
              "$385.14"}) {
            QVERIFY2(texts.contains(QString::fromLatin1(expected)),
                     qPrintable(QStringLiteral("%1 not in %2").arg(expected, texts.join('|'))));
        }
        QCOMPARE(printing->screen.boxes.shown().size(), 0u);
        QCOMPARE(int(printing->state.CaseDescriptionCaller), 0);
        QVERIFY(!printing->state.PrintCancelled);
        QCOMPARE(Qs(printing->state.ReportFontName), QStringLiteral("Courier New"));
        // The run leaves the screen's I-beam pointer as it was.
        QCOMPARE(shell::MousePointer(&printing->window()), shell::pointer::kIBeam);
    }

    // A date error shows its message once and prints nothing; mended, the case prints.
    void aRefusedCalculationPrintsNothingUntilMended() {
        printing->screen.typeCase("1500", "", "", "1 15 99", "1 15 99", "1 15 2002");
        shell::SetMousePointer(&printing->window(), shell::pointer::kArrow);
        printing->press(controls().btnPrintInformation);
        QVERIFY(printing->dialogs.shown().empty());
        QVERIFY(printing->surface.documents().empty());
        QCOMPARE(printing->screen.boxes.shown().size(), 1u);
        QCOMPARE(Qs(printing->screen.boxes.shown()[0].text),
                 QStringLiteral("Refund Date can't be earlier than Begin Date"));
        QVERIFY(!printing->window().CalculationRejected());
        QCOMPARE(shell::MousePointer(&printing->window()), shell::pointer::kIBeam);
        QCOMPARE(Rule78ScreenFixture::focused(), controls().MyDateBox1[1]);

        printing->screen.type(controls().MyDateBox1[1], QStringLiteral("7 20 2000"));
        printing->dialogs.then(OkCaseDescription());
        printing->dialogs.then(PrintNow());
        printing->press(controls().btnPrintInformation);
        QCOMPARE(printing->screen.boxes.shown().size(), 1u);
        QCOMPARE(printing->surface.documents().size(), 1u);
        QVERIFY(printing->pageTexts(1, 1).contains(QStringLiteral("$385.14")));
    }

    // Cancel in either dialog prints nothing and leaves the screen as it was.
    void cancelPrintsNothing_data() {
        QTest::addColumn<bool>("inPrintDocument");
        QTest::newRow("Case Description") << false;
        QTest::newRow("Print Document") << true;
    }
    void cancelPrintsNothing() {
        QFETCH(bool, inPrintDocument);
        typeWorkedExample();
        printing->press(controls().btnCalculate);
        QStringList before;
        for (QLineEdit* box : controls().Text2) {
            before << box->text();
        }
        if (inPrintDocument) {
            printing->dialogs.then(OkCaseDescription());
            printing->dialogs.then([](QDialog& dialog) {
                print::testing::ChoosePrinter(dialog, QStringLiteral("Back Room"));
                print::testing::Click(dialog, "Command1(1)");
            });
        } else {
            printing->dialogs.then(
                [](QDialog& dialog) { print::testing::Click(dialog, "CommentsOK(1)"); });
        }
        printing->press(controls().btnPrintInformation);
        QCOMPARE(printing->dialogs.shown().size(), inPrintDocument ? 2u : 1u);
        QVERIFY(printing->surface.documents().empty());
        QVERIFY(!printing->state.PrintCancelled);
        QCOMPARE(Qs(printing->printers.currentPrinterName()), QStringLiteral("Office Laser"));
        QStringList after;
        for (QLineEdit* box : controls().Text2) {
            after << box->text();
        }
        QCOMPARE(after, before);
        QCOMPARE(printing->screen.boxes.shown().size(), 0u);
    }

    // Two copies on a printer chosen for this run: two pages in one document, then the earlier
    // printer is current again.
    void twoCopiesOnAnotherPrinter() {
        printing->screen.typeCase("1500", "", "250", "1 15 99", "7 20 2000", "1 15 2002");
        printing->dialogs.then(OkCaseDescription());
        printing->dialogs.then(PrintNow(2, QStringLiteral("Back Room")));
        printing->press(controls().btnPrintInformation);
        QCOMPARE(printing->surface.documents().size(), 1u);
        QCOMPARE(printing->surface.documents()[0].pages, 2);
        QCOMPARE(int(printing->state.PrintCopies), 2);
        for (int page = 1; page <= 2; ++page) {
            const QStringList texts = printing->pageTexts(1, page);
            QVERIFY(texts.contains(QStringLiteral("Rule of 78s - Refund Calculation")));
            QVERIFY(texts.contains(QStringLiteral("$64.19")));
        }
        QCOMPARE(Qs(printing->printers.currentPrinterName()), QStringLiteral("Office Laser"));
        QVERIFY(std::find(printing->printers.madeCurrent().begin(),
                          printing->printers.madeCurrent().end(),
                          "Back Room") != printing->printers.madeCurrent().end());
    }
};

QTEST_MAIN(Rule78PrintTest)
#include "rule78_print_test.moc"
