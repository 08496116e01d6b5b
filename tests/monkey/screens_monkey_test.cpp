// The seeded monkey on the two calculator screens, each loaded over a stand-in main menu with its
// print buttons wired to a print run on a recording surface (the print dialogs shown modally, as
// the program shows them, and played on too). The screens unload themselves when the monkey
// finds File, Exit; the next action loads them again.
#include "field_checks.h"
#include "monkey.h"
#include "print/print_run.h"
#include "print_test_support.h"
#include "reports/recording_surface.h"
#include "rule78_screen_fixture.h"
#include "screen_printing.h"
#include "screens/rule78/rule78_print_button.h"
#include "screens/til/til_print_buttons.h"
#include "shell/message_box.h"
#include "til_screen_fixture.h"

#include <QtTest>

#include <memory>

using ravelle::testing::Monkey;
using ravelle::testing::MonkeyRunFromEnvironment;
namespace print = ravelle::print;
namespace reports = ravelle::reports;

namespace {

// Actions per screen in CI; RAVELLE_MONKEY_EVENTS sets more.
constexpr int kEvents = 2500;

// A print runner whose dialogs run modally and whose PDF file is never chosen.
class MonkeyPrinting {
public:
    MonkeyPrinting(reports::PrintRunState& state, ravelle::shell::Settings& settings,
                   QWidget* mainMenu)
        : runner(print::PrintServices{
              .printers = printers,
              .surface = surface,
              .state = state,
              .settings = settings,
              .mainMenu = mainMenu,
              .dialogs = nullptr, // the dialogs' own modal loops, played on by the monkey
              .pdfFiles = &pdfFiles,
              .today = [] { return ravelle::CalendarDate::FromYmd(2002, 3, 10); },
          }) {
        settings.setValue(12, "0");
        settings.setValue(18, "0");
        settings.setValue(21, "0");
    }

    print::testing::FakePrinters printers;
    reports::RecordingSurface surface{"Recording Printer"};
    print::testing::ScriptedPdfFiles pdfFiles;
    print::PrintRunner runner;
};

} // namespace

namespace {

// Every box answered Discard (the unsaved-changes question is the one left when a screen closes),
// so the screen can unload after the monkey whatever it typed.
class DiscardingResponder : public ravelle::shell::MessageBoxResponder {
public:
    int answer(const ravelle::shell::MessageBoxRequest& request) override {
        (void)request;
        return ravelle::shell::result::kDiscard;
    }
};

} // namespace

class ScreensMonkeyTest : public QObject {
    Q_OBJECT

private slots:
    // Windows close and open all the time; the test's event loop must not end with the last one.
    void initTestCase() { QApplication::setQuitOnLastWindowClosed(false); }
    void tilScreen();
    void rule78Screen();
};

void ScreensMonkeyTest::tilScreen() {
    ravelle::til::testing::TilScreenFixture fixture;
    // After the fixture, so that the monkey's answers to message boxes are the ones given.
    Monkey monkey(MonkeyRunFromEnvironment(kEvents));
    // The search gives up after 2,000 passes, so that a run of the monkey meets many searches.
    fixture.setSetting(10, "0.2");
    monkey.setPasteTargets(ravelle::testing::PastesInto);
    MonkeyPrinting printing(fixture.printRun, fixture.settings, fixture.mainMenu.get());
    fixture.mainMenu->show();
    auto load = [&] {
        if (!fixture.loaded()) {
            print::ConnectTilPrintButtons(fixture.open(), printing.runner);
        }
    };
    load();
    monkey.play(
        [&](QString& why) {
            return !fixture.loaded() || ravelle::testing::TilFieldsHold(fixture.screen(), why);
        },
        load);
    monkey.reportFailures();
    QVERIFY2(monkey.failuresExcept(ravelle::testing::FaultsUnderRepair()).isEmpty(),
             "the monkey found faults (listed above)");
    qInfo("%s", qPrintable(monkey.summary()));
    QVERIFY2(monkey.idle() < monkey.played() / 20, "the monkey found no window to play on");
    QCOMPARE(monkey.played(), MonkeyRunFromEnvironment(kEvents).events);
    // Alive: the screen unloads, loads again and calculates a loan as before.
    if (fixture.loaded()) {
        DiscardingResponder discarding;
        ravelle::shell::ScopedMessageBoxResponder answered(discarding);
        fixture.screen().close();
        fixture.pump();
    }
    QVERIFY(!fixture.loaded());
    load();
    fixture.typeLoan("10000", "12", "888.49", "30");
    QTest::mouseClick(fixture.screen().controls().btnCalculate, Qt::LeftButton);
    fixture.pump();
    QCOMPARE(fixture.text("APR(0)"), QString("12.00%"));
}

void ScreensMonkeyTest::rule78Screen() {
    ravelle::rule78::testing::Rule78ScreenFixture fixture;
    Monkey monkey(MonkeyRunFromEnvironment(kEvents));
    reports::PrintRunState printRun;
    MonkeyPrinting printing(printRun, fixture.settings, fixture.mainMenu.get());
    fixture.printCalculations = print::Rule78PrintRun(printing.runner);
    fixture.mainMenu->show();
    auto load = [&] {
        if (!fixture.loaded()) {
            fixture.open();
        }
    };
    load();
    monkey.play(
        [&](QString& why) {
            return !fixture.loaded() ||
                   ravelle::testing::Rule78FieldsHold(fixture.screen(), fixture.today, why);
        },
        load);
    monkey.reportFailures();
    QVERIFY2(monkey.failures().isEmpty(), "the monkey found faults (listed above)");
    qInfo("%s", qPrintable(monkey.summary()));
    QVERIFY2(monkey.idle() < monkey.played() / 20, "the monkey found no window to play on");
    QCOMPARE(monkey.played(), MonkeyRunFromEnvironment(kEvents).events);
    // Alive: the screen unloads, loads again and calculates a refund as before.
    if (fixture.loaded()) {
        DiscardingResponder discarding;
        ravelle::shell::ScopedMessageBoxResponder answered(discarding);
        fixture.screen().close();
        fixture.pump();
    }
    QVERIFY(!fixture.loaded());
    load();
    fixture.typeCase("1500", "", "", "1/15/99", "7/20/2000", "Jan 15 2002");
    QTest::mouseClick(fixture.controls().btnCalculate, Qt::LeftButton);
    fixture.pump();
    QVERIFY(fixture.screen().storedResult().has_value());
}

QTEST_MAIN(ScreensMonkeyTest)
#include "screens_monkey_test.moc"
