// The Irregular Payments screen's two print buttons and File, Print items through the whole print
// run onto the recording surface: the case description and the Print Document dialog, the report
// of what Calculate computed, and a refused calculation that shows its message and prints nothing.
#include "screens/irregular/frm_irregular.h"
#include "screens/irregular/irregular_print_buttons.h"

#include "print_test_support.h"
#include "screen_fixture.h"
#include "screen_printing.h"

#include <QAction>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

using ravelle::print::testing::OkCaseDescription;
using ravelle::print::testing::PrintNow;
using ravelle::print::testing::Pump;
using ravelle::print::testing::Qs;
namespace irregular = ravelle::irregular;
namespace print = ravelle::print;
namespace reports = ravelle::reports;

namespace {

class IrregularPrinting : public print::testing::ScreenPrinting {
public:
    IrregularPrinting() {
        printers.makeCurrent("Office Laser");
        state.StartupPrinterName = "Office Laser";
        start(printers, surface, state, fixture.settings, fixture.mainMenu.get());
        screen = new irregular::FrmIrregular({
            .settings = fixture.settings,
            .mainMenu = fixture.mainMenu.get(),
            .printCalculations = print::IrregularCalculationsRun(runner()),
            .printSchedule = print::IrregularScheduleRun(runner()),
            .today = [] { return ravelle::CalendarDate::FromYmd(2026, 6, 15); },
        });
        screen->ShowFromMainMenu();
        ravelle::shell::testing::ScreenFixture::waitActive(screen, "Irregular Payments screen");
    }
    ~IrregularPrinting() { delete screen.data(); }

    QStringList pageTexts(int document, int page) const {
        QStringList texts;
        for (const reports::RecordedText& text : surface.pageTexts(document, page)) {
            texts << Qs(text.text);
        }
        return texts;
    }

    ravelle::shell::testing::ScreenFixture fixture{"8388608"};
    print::testing::FakePrinters printers;
    reports::RecordingSurface surface;
    reports::PrintRunState state;
    QPointer<irregular::FrmIrregular> screen;
};

irregular::IrregularEntries MonthlyLoan() {
    irregular::IrregularEntries entries;
    entries.advances = {{"1/10/78", "5000"}};
    entries.payments = {{"2/10/78", "230", "24", "monthly"}};
    return entries;
}

} // namespace

class IrregularPrintTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<IrregularPrinting> printing;

private slots:
    void init() { printing = std::make_unique<IrregularPrinting>(); }
    void cleanup() {
        QCOMPARE(printing->dialogs.leftOpen(), 0);
        QCOMPARE(printing->dialogs.unscripted(), 0);
        printing.reset();
    }

    void printsEitherReport_data() {
        QTest::addColumn<bool>("schedule");
        QTest::addColumn<bool>("fromMenu");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("figure");
        QTest::newRow("calculations, button")
            << false << false << "Annual Percentage Rate Calculation - Irregular Payments"
            << "9.6857%  (9.69%)";
        QTest::newRow("calculations, menu")
            << false << true << "Annual Percentage Rate Calculation - Irregular Payments"
            << "9.6857%  (9.69%)";
        QTest::newRow("schedule, button")
            << true << false << "Schedule of Payments - Irregular Payments"
            << "$4,810.36";
        QTest::newRow("schedule, menu")
            << true << true << "Schedule of Payments - Irregular Payments"
            << "$4,810.36";
    }
    void printsEitherReport() {
        QFETCH(bool, schedule);
        QFETCH(bool, fromMenu);
        QFETCH(QString, title);
        QFETCH(QString, figure);
        printing->screen->setEntries(MonthlyLoan());
        printing->dialogs.then(OkCaseDescription(QStringLiteral("Doe v. Roe, No. 12")));
        printing->dialogs.then(PrintNow());
        const irregular::IrregularScreenMenus& menus = printing->screen->menus();
        if (fromMenu) {
            (schedule ? menus.printSchedule : menus.printCalculations)->trigger();
            Pump();
        } else {
            const irregular::IrregularScreenControls& c = printing->screen->controls();
            printing->press(schedule ? c.btnPrintSchedule : c.btnPrintInformation);
        }
        QCOMPARE(printing->shownDialogs(), (QStringList{"FrmComment", "Form1"}));
        QCOMPARE(printing->surface.documents().size(), 1u);
        QVERIFY(printing->surface.documents()[0].ended);
        const QStringList texts = printing->pageTexts(1, 1);
        for (const QString& expected : {title, QStringLiteral("Doe v. Roe, No. 12"), figure}) {
            QVERIFY2(texts.contains(expected),
                     qPrintable(QStringLiteral("%1 not in %2").arg(expected, texts.join('|'))));
        }
        // Calculate ran first: the screen shows what was printed.
        QCOMPARE(printing->screen->controls().Apr2->text(), QStringLiteral("9.69%"));
        QCOMPARE(int(printing->state.CaseDescriptionCaller), 0);
        QCOMPARE(printing->fixture.boxes.shown().size(), 0u);
    }

    void aRefusedCalculationPrintsNothing() {
        irregular::IrregularEntries entries = MonthlyLoan();
        entries.payments[0].frequency = "";
        printing->screen->setEntries(entries);
        printing->press(printing->screen->controls().btnPrintInformation);
        QVERIFY(printing->dialogs.shown().empty());
        QVERIFY(printing->surface.documents().empty());
        QCOMPARE(printing->fixture.boxes.shown().size(), 1u);
    }
};

QTEST_MAIN(IrregularPrintTest)
#include "irregular_print_test.moc"
