// The TIL screen with the real main menu: its first button opens the screen over it, "Back to
// Main Menu" and the button again return to the same entries, File, Exit and the button give a
// fresh screen, and closing the main menu during a search ends the search before the screen goes.
#include "screens/til/frm_til_data_entry.h"
#include "shell/welcome_window.h"
#include "startup_rig.h"
#include "til_screen_fixture.h"

#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QtTest>

using ravelle::shell::FrmWelcome;
using ravelle::shell::testing::StartupRig;
using ravelle::til::FrmTILDataEntryNEW;
using ravelle::til::testing::TilScreenFixture;
using ravelle::til::testing::WhenSearching;

class TilScreenMenuTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void firstButtonOpensTheScreenOverTheMenu();
    void backToMenuAndTheButtonAgainKeepTheEntries();
    void fileExitAndTheButtonAgainGiveAFreshScreen();
    void closingTheMenuDuringASearchStopsItFirst();
    void aMenuDestroyedWithoutItsExitTakesItsScreenWithIt();

private:
    FrmTILDataEntryNEW* openFromMenu();
    FrmTILDataEntryNEW* loaded();

    std::unique_ptr<StartupRig> rig;
};

void TilScreenMenuTest::init() {
    rig = std::make_unique<StartupRig>();
    FrmWelcome& menu = rig->menu();
    menu.setTilScreen([](FrmWelcome& m) -> QWidget* {
        return new FrmTILDataEntryNEW({m.settings(), &m});
    });
    QVERIFY(menu.Form_Load());
    TilScreenFixture::pump();
}

void TilScreenMenuTest::cleanup() {
    rig.reset();
}

FrmTILDataEntryNEW* TilScreenMenuTest::loaded() {
    return qobject_cast<FrmTILDataEntryNEW*>(rig->menu().tilScreen().loaded());
}

FrmTILDataEntryNEW* TilScreenMenuTest::openFromMenu() {
    rig->menu().findChild<QPushButton*>(QStringLiteral("btnStartorQuit(0)"))->click();
    TilScreenFixture::pump();
    FrmTILDataEntryNEW* screen = loaded();
    if (screen != nullptr && !QTest::qWaitForWindowActive(screen)) {
        qWarning("the TIL screen did not become active");
    }
    TilScreenFixture::pump();
    return screen;
}

void TilScreenMenuTest::firstButtonOpensTheScreenOverTheMenu() {
    FrmTILDataEntryNEW* screen = openFromMenu();
    QVERIFY(screen != nullptr);
    QVERIFY(screen->isVisible());
    QCOMPARE(screen->pos(), rig->menu().pos());
    QCOMPARE(QApplication::focusWidget(), screen->controls().TextAmountFinanced);
    QVERIFY(screen->controls().HelpBox->toPlainText().startsWith(
        QStringLiteral("This entry is for Amount Financed")));
    QVERIFY(rig->boxes.shown().empty());
}

void TilScreenMenuTest::backToMenuAndTheButtonAgainKeepTheEntries() {
    FrmTILDataEntryNEW* screen = openFromMenu();
    TilScreenFixture::type(screen->controls().TextAmountFinanced, QStringLiteral("2500"));
    TilScreenFixture::type(screen->controls().TextNumPayments, QStringLiteral("24"));
    // Back to the main menu offers to save the entries; Discard keeps them on the screen.
    rig->boxes.answerNext(ravelle::shell::result::kDiscard);
    screen->controls().BackToMenu->click();
    TilScreenFixture::pump();
    QVERIFY(QTest::qWaitForWindowActive(&rig->menu()));
    QVERIFY(loaded() == screen);

    QCOMPARE(openFromMenu(), screen);
    QCOMPARE(screen->controls().TextAmountFinanced->text(), QStringLiteral("2,500.00"));
    QCOMPARE(screen->controls().TextNumPayments->text(), QStringLiteral("  24"));
    QCOMPARE(screen->loan().PV6Loan, 2500.0);
    QCOMPARE(QApplication::focusWidget(), screen->controls().TextAmountFinanced);
}

void TilScreenMenuTest::fileExitAndTheButtonAgainGiveAFreshScreen() {
    FrmTILDataEntryNEW* screen = openFromMenu();
    TilScreenFixture::type(screen->controls().TextAmountFinanced, QStringLiteral("2500"));
    rig->boxes.answerNext(ravelle::shell::result::kDiscard);
    screen->menus().exit->trigger();
    TilScreenFixture::pump();
    QVERIFY(loaded() == nullptr);

    FrmTILDataEntryNEW* fresh = openFromMenu();
    QVERIFY(fresh != nullptr);
    QCOMPARE(fresh->controls().TextAmountFinanced->text(), QString());
    QCOMPARE(fresh->loan().PV6Loan, 0.0);
    QCOMPARE(fresh->controls().FrequencyofPay->currentItem()->text(), QStringLiteral("Monthly"));
}

void TilScreenMenuTest::closingTheMenuDuringASearchStopsItFirst() {
    FrmTILDataEntryNEW* screen = openFromMenu();
    const auto& c = screen->controls();
    TilScreenFixture::type(c.TextAmountFinanced, QStringLiteral("10000"));
    TilScreenFixture::type(c.TextNumPayments, QStringLiteral("12"));
    TilScreenFixture::type(c.TextMostCommonPayment, QStringLiteral("888.49"));
    TilScreenFixture::type(c.TextNumDaysInFirstPeriod, QStringLiteral("45"));
    QPointer<FrmTILDataEntryNEW> watched(screen);
    QSignalSpy unloaded(&rig->menu(), &FrmWelcome::Unloaded);
    // Closing the program asks about the unsaved entries first: Discard.
    rig->boxes.answerNext(ravelle::shell::result::kDiscard);
    WhenSearching(*screen, [this] { rig->menu().close(); });
    c.btnCalculate->click();
    // The search saw the stop at its next pass and returned to a screen that still exists.
    QVERIFY(!watched.isNull());
    QVERIFY(screen->loan().NumLoops < 10);
    QCOMPARE(screen->loan().ReturnCode, std::uint8_t(2));
    QCOMPARE(unloaded.count(), 1);
    TilScreenFixture::pump();
    QVERIFY(watched.isNull());
}

void TilScreenMenuTest::aMenuDestroyedWithoutItsExitTakesItsScreenWithIt() {
    // The screen refers to the menu and its settings; left behind, it would outlive both.
    QPointer<FrmTILDataEntryNEW> watched(openFromMenu());
    QVERIFY(!watched.isNull());
    rig.reset();
    QVERIFY(watched.isNull());
}

QTEST_MAIN(TilScreenMenuTest)
#include "til_screen_menu_test.moc"
