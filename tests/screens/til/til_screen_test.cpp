// The TIL screen as a whole: its controls, loading, the Options menu, the buttons and menus that
// are not the calculation, the help box and the screen-wide keys.
#include "screens/til/frm_til_data_entry.h"
#include "shell/message_window.h"
#include "shell/widget_properties.h"
#include "til_screen_fixture.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QtTest>

using ravelle::til::FrmTILDataEntryNEW;
using ravelle::til::testing::TilScreenFixture;
namespace shell = ravelle::shell;

namespace {

const QString kPerseveranceExplanation = QStringLiteral(
    "Some \"non-standard\" situations may require a relatively long time to solve.\r\n\r\n"
    "If it seems like the program is taking forever to solve your problem, or after a calculating "
    "delay, you get a message telling you that your problem has no logical solution, or that it "
    "is beyond the ability of the program to solve, increase this setting and then try "
    "calculating again.\r\n\r\n"
    "The program will try longer to solve the problem, and this may be all it needs.");

const QString kSpeedExplanation = QStringLiteral(
    "Some \"non-standard\" situations may require a relatively long time to solve.\r\n\r\n"
    "If it seems like the program is taking forever to solve your problem, or after a calculating "
    "delay, you get a message telling you that your problem has no logical solution, or that it "
    "is beyond the ability of the program to solve, increase this setting and then try "
    "calculating again.\r\n\r\n"
    "Changing this setting will speed up the process, and this may be all the program "
    "needs.\r\n\r\n"
    "Caution:  Increasing this setting too much may slightly affect accuracy, particularly with "
    "smaller numbers.  Try changing the Perseverance setting first.");

QAction* findAction(QWidget* screen, const char* name) {
    return screen->findChild<QAction*>(QString::fromLatin1(name));
}

QString shown(const std::string& text) {
    return QString::fromStdString(text);
}

} // namespace

class TilScreenTest : public QObject {
    Q_OBJECT

private slots:
    void init() { fixture = std::make_unique<TilScreenFixture>(); }
    void cleanup() { fixture.reset(); }

    void controlsStandWhereTheyBelong_data();
    void controlsStandWhereTheyBelong();
    void coloursAndFonts_data();
    void coloursAndFonts();
    void tabOrderFollowsTheEntries();
    void loadPlacesTheScreenOverTheMainMenu();
    void loadTakesColoursFromTheSettings();
    void factorMenusHoldTheirFiveItems_data();
    void factorMenusHoldTheirFiveItems();
    void loadChecksTheStoredFactors_data();
    void loadChecksTheStoredFactors();
    void loadFailureShowsNotice19AndEnds();
    void optionsWriteTheSettingsAndMoveTheCheckMark_data();
    void optionsWriteTheSettingsAndMoveTheCheckMark();
    void whatsThisExplainsAndChangesNothing_data();
    void whatsThisExplainsAndChangesNothing();
    void helpTopicFollowsTheFocus_data();
    void helpTopicFollowsTheFocus();
    void helpNoteOutsideTheTopicsEmptiesTheBox();
    void warningsButtonShowsItsMessage();
    void permissibleVariationsOpenMessage101Modeless();
    void enterAndDownMoveOnUpMovesBack();
    void upStaysInTheAmountFinanced();
    void enterInTheListGoesToTheDays();
    void f1IsSwallowed();
    void keyFilterOfTheFields();
    void pastingKeepsToTheTypingLimit_data();
    void pastingKeepsToTheTypingLimit();
    void backToMenuKeepsEntriesAndResults();

private:
    std::unique_ptr<TilScreenFixture> fixture;
};

void TilScreenTest::controlsStandWhereTheyBelong_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("twips");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("toolTip");

    QTest::newRow("btnNewCalculation")
        << "btnNewCalculation" << QRect(480, 210, 2295, 375) << "Start a &New Calculation"
        << " Clear the numbers on this screen to start a new case ";
    QTest::newRow("btnPrintInformation")
        << "btnPrintInformation" << QRect(480, 630, 2295, 375) << "&Print Calculations"
        << " Print a report of the information on this screen ";
    QTest::newRow("btnPrintSchedule")
        << "btnPrintSchedule" << QRect(480, 1050, 2295, 375) << "Print &Schedule of Payments"
        << " Print a schedule of payments for the loan described on this screen  ";
    QTest::newRow("BackToMenu") << "BackToMenu" << QRect(480, 1470, 2295, 375)
                                << "&Back to Main Menu"
                                << " Return to the Main Menu Screen ";
    QTest::newRow("Command3") << "Command3" << QRect(480, 1900, 2295, 375)
                              << "Permissible APR Variations"
                              << " Read This! ";
    QTest::newRow("btnWarnings") << "btnWarnings" << QRect(2280, 5160, 1215, 915)
                                 << "Exceptions, Warnings and Provisos !"
                                 << "";
    QTest::newRow("btnCalculate") << "btnCalculate" << QRect(7800, 4200, 1095, 375) << "Calculate"
                                  << "";
    QTest::newRow("StopButton") << "StopButton" << QRect(2880, 240, 615, 615) << ""
                                << " Click stop sign to halt calculation ";
    QTest::newRow("TextAmountFinanced") << "TextAmountFinanced" << QRect(6960, 240, 1935, 375) << ""
                                        << "";
    QTest::newRow("TextNumDaysInFirstPeriod")
        << "TextNumDaysInFirstPeriod" << QRect(8160, 2760, 735, 375) << "  30"
        << " Please refer to the Help Box to your left for advice in calculating this value ";
    QTest::newRow("FrequencyofPay") << "FrequencyofPay" << QRect(6960, 1680, 1935, 1020) << ""
                                    << "";
    QTest::newRow("Label1(3)") << "Label1(3)" << QRect(4560, 1920, 2295, 495)
                               << "Frequency of all or most payments:"
                               << "";
    QTest::newRow("Label1(12)")
        << "Label1(12)" << QRect(360, 5520, 1695, 975)
        << "The test number above should be within a few cents of the Amount Financed"
        << "";
    QTest::newRow("Label3") << "Label3" << QRect(4920, 4800, 4215, 345)
                            << "Calculated Results will appear below this line"
                            << "";
    QTest::newRow("Text2(2)") << "Text2(2)" << QRect(5400, 5640, 1095, 285) << ""
                              << "";
    QTest::newRow("APR(2)") << "APR(2)" << QRect(7440, 5880, 1215, 285) << ""
                            << "";
    QTest::newRow("Label2") << "Label2" << QRect(6600, 5160, 735, 255) << "APR ="
                            << "";
    QTest::newRow("TestNumber(3)") << "TestNumber(3)" << QRect(480, 5160, 1215, 285) << ""
                                   << "";
    QTest::newRow("HelpBox") << "HelpBox" << QRect(480, 2640, 2355, 2310) << ""
                             << "";
    QTest::newRow("StandByMessage") << "StandByMessage" << QRect(4920, 4200, 3975, 375)
                                    << "Please wait.  Calculations are in progress."
                                    << "";
}

void TilScreenTest::controlsStandWhereTheyBelong() {
    QFETCH(QString, name);
    QFETCH(QRect, twips);
    QFETCH(QString, caption);
    QFETCH(QString, toolTip);
    FrmTILDataEntryNEW& screen = fixture->open();
    // Places are whole pixels: within the 15 twips of one pixel.
    QString differs;
    QVERIFY2(shell::testing::LaidOutAs(&screen, name, twips, caption, toolTip, differs),
             qPrintable(differs));
}

void TilScreenTest::coloursAndFonts_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("role");
    QTest::addColumn<int>("colour"); // &H00BBGGRR&
    QTest::addColumn<bool>("bold");
    const int text = QPalette::Text;
    const int button = QPalette::Button;
    QTest::newRow("amount text blue") << "TextAmountFinanced" << text << 0xFF0000 << true;
    QTest::newRow("amount white") << "TextAmountFinanced" << int(QPalette::Base) << 0xFFFFFF
                                  << true;
    QTest::newRow("days text blue") << "TextNumDaysInFirstPeriod" << text << 0xFF0000 << true;
    QTest::newRow("list text blue") << "FrequencyofPay" << text << 0xFF0000 << true;
    QTest::newRow("help dark red") << "HelpBox" << text << 0x000080 << false;
    QTest::newRow("finance charge red") << "Text2(1)" << text << 0x0000FF << false;
    QTest::newRow("total red") << "Text2(2)" << text << 0x0000FF << false;
    QTest::newRow("APR red") << "APR(1)" << text << 0x0000FF << true;
    QTest::newRow("test number grey") << "TestNumber(3)" << text << 0x808080 << false;
    QTest::newRow("stand-by red") << "StandByMessage" << text << 0x0000FF << true;
    QTest::newRow("Calculate light green") << "btnCalculate" << button << 0x80FF80 << false;
    QTest::newRow("Command3 light green") << "Command3" << button << 0x80FF80 << false;
    QTest::newRow("New grey") << "btnNewCalculation" << button << 0xC0C0C0 << false;
    QTest::newRow("Warnings grey") << "btnWarnings" << button << 0xC0C0C0 << false;
}

void TilScreenTest::coloursAndFonts() {
    QFETCH(QString, name);
    QFETCH(int, role);
    QFETCH(int, colour);
    QFETCH(bool, bold);
    FrmTILDataEntryNEW& screen = fixture->open();
    auto* control = screen.findChild<QWidget*>(name);
    QVERIFY(control != nullptr);
    QCOMPARE(shell::VbFromColor(control->palette().color(QPalette::ColorRole(role))), colour);
    QCOMPARE(control->font().bold(), bold);
}

void TilScreenTest::tabOrderFollowsTheEntries() {
    FrmTILDataEntryNEW& screen = fixture->open();
    const char* const order[] = {"TextAmountFinanced",       "TextNumPayments",
                                 "TextMostCommonPayment",    "FrequencyofPay",
                                 "TextNumDaysInFirstPeriod", "TextIrregFirstPayment",
                                 "TextIrregFinalPayment",    "btnCalculate",
                                 "btnNewCalculation"};
    fixture->focus(screen.controls().TextAmountFinanced);
    for (const char* name : order) {
        QCOMPARE(TilScreenFixture::focused()->objectName(), QString::fromLatin1(name));
        if (TilScreenFixture::focused() == screen.controls().TextNumPayments) {
            // Two payments or more keep the irregular payment fields in the order.
            QTest::keyClicks(TilScreenFixture::focused(), QStringLiteral("12"));
        }
        fixture->press(Qt::Key_Tab);
    }
}

void TilScreenTest::loadPlacesTheScreenOverTheMainMenu() {
    FrmTILDataEntryNEW& screen = fixture->open();
    QCOMPARE(screen.windowTitle(),
             QStringLiteral("TRUTH-IN-LENDING  -  Annual Percentage Rate Calculation"));
    QCOMPARE(screen.pos(), fixture->mainMenu->pos());
    QCOMPARE(shell::WidthTwips(&screen), 9600);
    QCOMPARE(shell::HeightTwips(&screen), 7200);
    QVERIFY(!screen.windowIcon().isNull());
    QCOMPARE(screen.controls().FrequencyofPay->currentItem()->text(), QStringLiteral("Monthly"));
    QCOMPARE(screen.loan().frequency, std::string("Monthly "));
    QCOMPARE(TilScreenFixture::focused(), screen.controls().TextAmountFinanced);
    QVERIFY(screen.controls().HelpBox->toPlainText().startsWith(
        QStringLiteral("This entry is for Amount Financed")));
    QVERIFY(!screen.controls().StopButton->isVisible());
    QVERIFY(!screen.controls().StandByMessage->isVisible());
}

void TilScreenTest::loadTakesColoursFromTheSettings() {
    fixture->setSetting(3, "15269590");    // light green
    fixture->setSetting(4, "-2147483640"); // the system's window text
    FrmTILDataEntryNEW& screen = fixture->open();
    QCOMPARE(shell::BackColor(screen.centralWidget()), 15269590);
    const std::int32_t windowText = shell::VbFromColor(shell::ColorFromVb(-2147483640));
    for (QLabel* label : screen.controls().Label1) {
        QCOMPARE(shell::ForeColor(label), windowText);
    }
}

void TilScreenTest::factorMenusHoldTheirFiveItems_data() {
    QTest::addColumn<QString>("menu");
    QTest::addColumn<QString>("items");
    QTest::newRow("Perseverance") << "Perseverance"
                                  << "Menu2SubItem1";
    QTest::newRow("Speed") << "Speed"
                           << "Menu2SubItem2";
}

// Each factor menu is its five items, 1 to 5, and nothing between them.
void TilScreenTest::factorMenusHoldTheirFiveItems() {
    QFETCH(QString, menu);
    QFETCH(QString, items);
    FrmTILDataEntryNEW& screen = fixture->open();
    const auto* factor = screen.findChild<QMenu*>(menu);
    QVERIFY(factor != nullptr);
    QCOMPARE(factor->title(), menu);
    QStringList shown;
    for (const QAction* action : factor->actions()) {
        shown << (action->isSeparator() ? QStringLiteral("-")
                                        : action->objectName() + QLatin1Char(' ') + action->text());
    }
    QCOMPARE(shown, (QStringList{items + "(1) Normal", items + "(2) Times 2", items + "(3) Times 4",
                                 items + "(4) Times 8", items + "(5) What's this?"}));
}

void TilScreenTest::loadChecksTheStoredFactors_data() {
    QTest::addColumn<QString>("line10");
    QTest::addColumn<QString>("line11");
    QTest::addColumn<int>("perseverance"); // checked item, 0 for none
    QTest::addColumn<int>("speed");
    QTest::newRow("Times 4, Normal") << "8"
                                     << "1" << 3 << 1;
    QTest::newRow("Normal, Times 8") << "2"
                                     << "8" << 1 << 4;
    QTest::newRow("Times 8, Times 2") << "16"
                                      << "2" << 4 << 2;
    QTest::newRow("other values check nothing") << "3"
                                                << "abc" << 0 << 0;
}

void TilScreenTest::loadChecksTheStoredFactors() {
    QFETCH(QString, line10);
    QFETCH(QString, line11);
    QFETCH(int, perseverance);
    QFETCH(int, speed);
    fixture->setSetting(10, line10.toStdString());
    fixture->setSetting(11, line11.toStdString());
    FrmTILDataEntryNEW& screen = fixture->open();
    for (int k = 1; k <= 4; ++k) {
        QCOMPARE(screen.menus().perseverance[k]->isChecked(), k == perseverance);
        QCOMPARE(screen.menus().speed[k]->isChecked(), k == speed);
    }
    QVERIFY(!screen.menus().perseverance[5]->isCheckable());
}

void TilScreenTest::loadFailureShowsNotice19AndEnds() {
    fixture->setSetting(3, "not a colour");
    auto* screen = new FrmTILDataEntryNEW({fixture->settings, fixture->mainMenu.get(), nullptr});
    QVERIFY(fixture->programEnd.ended());
    const auto& boxes = fixture->boxes.shown();
    QCOMPARE(boxes.size(), std::size_t(2));
    QCOMPARE(shown(boxes[0].text),
             QStringLiteral("There has been an error while loading the program Data Entry Screen "
                            "at line \r\n\r\nPress any key for more information."));
    QCOMPARE(boxes[0].style, 0);
    QCOMPARE(shown(boxes[0].title), QString());
    QCOMPARE(shown(boxes[1].title), QStringLiteral("Sorry, but ..."));
    QVERIFY(shown(boxes[1].text).startsWith(QStringLiteral("An unknown error has occurred.")));
    QVERIFY(shown(boxes[1].text).endsWith(QStringLiteral("Type mismatch  #13")));
    delete screen;
}

void TilScreenTest::optionsWriteTheSettingsAndMoveTheCheckMark_data() {
    QTest::addColumn<QString>("item");
    QTest::addColumn<int>("line");
    QTest::addColumn<QString>("written");
    QTest::newRow("Perseverance Normal") << "Menu2SubItem1(1)" << 10 << "2";
    QTest::newRow("Perseverance Times 2") << "Menu2SubItem1(2)" << 10 << "4";
    QTest::newRow("Perseverance Times 4") << "Menu2SubItem1(3)" << 10 << "8";
    QTest::newRow("Perseverance Times 8") << "Menu2SubItem1(4)" << 10 << "16";
    QTest::newRow("Speed Normal") << "Menu2SubItem2(1)" << 11 << "1";
    QTest::newRow("Speed Times 2") << "Menu2SubItem2(2)" << 11 << "2";
    QTest::newRow("Speed Times 4") << "Menu2SubItem2(3)" << 11 << "4";
    QTest::newRow("Speed Times 8") << "Menu2SubItem2(4)" << 11 << "8";
}

void TilScreenTest::optionsWriteTheSettingsAndMoveTheCheckMark() {
    QFETCH(QString, item);
    QFETCH(int, line);
    QFETCH(QString, written);
    fixture->setSetting(10, "4");
    fixture->setSetting(11, "2");
    FrmTILDataEntryNEW& screen = fixture->open();
    QAction* action = screen.findChild<QAction*>(item);
    QVERIFY(action != nullptr);
    action->trigger();
    QCOMPARE(QString::fromStdString(fixture->settings.value(line)), written);
    QCOMPARE(QString::fromStdString(fixture->writtenSetting(line)), written);
    const auto& items = line == 10 ? screen.menus().perseverance : screen.menus().speed;
    for (int k = 1; k <= 4; ++k) {
        QCOMPARE(items[k]->isChecked(), items[k] == action);
    }
    // Choosing the checked item again keeps it checked.
    action->trigger();
    QVERIFY(action->isChecked());
}

void TilScreenTest::whatsThisExplainsAndChangesNothing_data() {
    QTest::addColumn<QString>("item");
    QTest::addColumn<QString>("message");
    QTest::newRow("Perseverance") << "Menu2SubItem1(5)" << kPerseveranceExplanation;
    QTest::newRow("Speed") << "Menu2SubItem2(5)" << kSpeedExplanation;
}

void TilScreenTest::whatsThisExplainsAndChangesNothing() {
    QFETCH(QString, item);
    QFETCH(QString, message);
    fixture->setSetting(10, "8");
    FrmTILDataEntryNEW& screen = fixture->open();
    screen.findChild<QAction*>(item)->trigger();
    QCOMPARE(fixture->boxes.shown().size(), std::size_t(1));
    QCOMPARE(shown(fixture->boxes.shown()[0].text), message);
    QCOMPARE(fixture->boxes.shown()[0].style, 0);
    QCOMPARE(fixture->writtenSetting(10), std::string());
    QVERIFY(screen.menus().perseverance[3]->isChecked());
}

void TilScreenTest::helpTopicFollowsTheFocus_data() {
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("begins");
    QTest::addColumn<QString>("ends");
    QTest::newRow("1 amount financed")
        << "TextAmountFinanced"
        << "This entry is for Amount Financed, which may be smaller than the amount of the "
           "loan.\n\nSee  Reg Z, Sec. 226.4 for definition"
        << "charges must be included in the Finance Charge.";
    QTest::newRow("2 number of payments")
        << "TextNumPayments"
        << "Enter the total number of payments, including any irregular first month or "
           "irregular last month payment.\n\n"
        << "e.g. For a loan requiring 23 equal payments and a single larger final payment enter "
           "24. ";
    QTest::newRow("3 most common payment") << "TextMostCommonPayment"
                                           << "Enter the amount of the most common payment."
                                           << "Enter the amount of the most common payment.";
    QTest::newRow("7 frequency") << "FrequencyofPay"
                                 << "Enter the frequency of the payback periods."
                                 << "Enter the frequency of the payback periods.";
    QTest::newRow("4 days") << "TextNumDaysInFirstPeriod"
                            << "This entry is relevant only when the first period is not the same "
                               "as the others. (e.g. \"No payment 'till July.\"\n\n"
                            << "e.g: 5/20 to 7/22 = 62 days.\n     7/22 back to 6/22 = 30\n     "
                               "6/22 back to 5/22 = 30\n     5/22 back to 5/20 =  2\n\nFor "
                               "partial months or payment periods less than 1 month count the "
                               "actual number of days.\n\nThus, 5/20 to 6/10 equals 21 days, "
                               "because May has 31 actual days.\n\nAnd, 6/20 to 7/10, equals 20 "
                               "days, because June has only 30 actual days.\n\n";
    QTest::newRow("5 irregular first")
        << "TextIrregFirstPayment"
        << "You may skip this question if the FIRST payment is equal to the most common "
           "(regular) payment (box #3 above).\n\n"
        << "be equal to the most common (regular) payment, then delete this value or type zero.  "
           "When you press \"Enter\" or otherwise leave this box, the correct value will "
           "appear.\n\n";
    QTest::newRow("6 irregular final")
        << "TextIrregFinalPayment"
        << "You may skip this question if the FINAL payment is equal to the most common "
           "(regular) payment (box #3 above).\n\n"
        << "be equal to the most common (regular) payment, then delete this value or type zero.  "
           "When you press \"Enter\" or otherwise leave this box, the correct value will "
           "appear.\n\n";
}

void TilScreenTest::helpTopicFollowsTheFocus() {
    QFETCH(QString, control);
    QFETCH(QString, begins);
    QFETCH(QString, ends);
    FrmTILDataEntryNEW& screen = fixture->open();
    fixture->focus(screen.controls().btnNewCalculation);
    fixture->focus(screen.findChild<QWidget*>(control));
    const QString help = screen.controls().HelpBox->toPlainText();
    QVERIFY2(help.startsWith(begins), qPrintable(help));
    QVERIFY2(help.endsWith(ends), qPrintable(help));
}

void TilScreenTest::helpNoteOutsideTheTopicsEmptiesTheBox() {
    FrmTILDataEntryNEW& screen = fixture->open();
    screen.HelpNote(3);
    QVERIFY(!screen.controls().HelpBox->toPlainText().isEmpty());
    screen.HelpNote(8);
    QCOMPARE(screen.controls().HelpBox->toPlainText(), QString());
    screen.HelpNote(0);
    QCOMPARE(screen.controls().HelpBox->toPlainText(), QString());
}

void TilScreenTest::warningsButtonShowsItsMessage() {
    FrmTILDataEntryNEW& screen = fixture->open();
    screen.controls().btnWarnings->click();
    QCOMPARE(fixture->boxes.shown().size(), std::size_t(1));
    const auto& box = fixture->boxes.shown()[0];
    QCOMPARE(box.style, 0);
    QCOMPARE(shown(box.title), QString());
    QCOMPARE(
        shown(box.text),
        QStringLiteral(
            "There may be some situations that just won't work.  The more illogical the case, the "
            "more likely this is to occur.\r\n\r\nFor example, with a $10,000 loan, 9 monthly "
            "payments of $999 and final payment of $1,010, will calculate to an APR of "
            "-.002%\r\n\r\nIt is ultimately up to you to determine the accuracy of these "
            "calculations.  If you have some doubt, you should check the result with some other "
            "source.\r\n\r\nAs is stated in the documentation that accompanied this program, "
            "damage claims for alleged erroneous calculations are extremely limited by the terms "
            "of the limited warranty.\r\n\r\nExcept at the very extremes of reality, we think the "
            "results are totally reliable, and that you can totally rely upon them."));
}

void TilScreenTest::permissibleVariationsOpenMessage101Modeless() {
    FrmTILDataEntryNEW& screen = fixture->open();
    for (const char* way : {"Command3", "Menu1(4)"}) {
        if (QString::fromLatin1(way) == QLatin1String("Command3")) {
            screen.controls().Command3->click();
        } else {
            findAction(&screen, way)->trigger();
        }
        TilScreenFixture::pump();
        shell::frmMessages* window = shell::LoadedMessages();
        QVERIFY2(window != nullptr, way);
        QCOMPARE(window->loadedNumber(), 101);
        QVERIFY(!window->isModal());
        QCOMPARE(window->y(), screen.y());
        // The screen goes on working while the message stays open.
        screen.controls().btnWarnings->click();
        QVERIFY(shell::LoadedMessages() != nullptr);
        shell::UnloadMessages();
        TilScreenFixture::pump();
    }
}

void TilScreenTest::enterAndDownMoveOnUpMovesBack() {
    FrmTILDataEntryNEW& screen = fixture->open();
    const auto& c = screen.controls();
    fixture->focus(c.TextAmountFinanced);
    QTest::keyClicks(c.TextAmountFinanced, QStringLiteral("500"));
    fixture->press(Qt::Key_Return);
    QCOMPARE(TilScreenFixture::focused(), c.TextNumPayments);
    QCOMPARE(c.TextAmountFinanced->text(), QStringLiteral("       500.00"));
    fixture->press(Qt::Key_Down);
    QCOMPARE(TilScreenFixture::focused(), c.TextMostCommonPayment);
    fixture->press(Qt::Key_Up);
    QCOMPARE(TilScreenFixture::focused(), c.TextNumPayments);
    fixture->press(Qt::Key_Enter);
    QCOMPARE(TilScreenFixture::focused(), c.TextMostCommonPayment);
    QVERIFY(!c.TextNumPayments->text().contains(QLatin1Char('\r')));
}

void TilScreenTest::upStaysInTheAmountFinanced() {
    FrmTILDataEntryNEW& screen = fixture->open();
    const auto& c = screen.controls();
    fixture->focus(c.TextAmountFinanced);
    QTest::keyClicks(c.TextAmountFinanced, QStringLiteral("12"));
    fixture->press(Qt::Key_Up);
    QCOMPARE(TilScreenFixture::focused(), c.TextAmountFinanced);
    QCOMPARE(c.TextAmountFinanced->text(), QStringLiteral("12"));
}

void TilScreenTest::enterInTheListGoesToTheDays() {
    FrmTILDataEntryNEW& screen = fixture->open();
    const auto& c = screen.controls();
    fixture->focus(c.FrequencyofPay);
    fixture->press(Qt::Key_Down); // the list's own key: the next item
    QCOMPARE(c.FrequencyofPay->currentItem()->text(), QStringLiteral("Weekly"));
    QCOMPARE(TilScreenFixture::focused(), c.FrequencyofPay);
    fixture->press(Qt::Key_Return);
    QCOMPARE(TilScreenFixture::focused(), c.TextNumDaysInFirstPeriod);
    QCOMPARE(c.TextNumDaysInFirstPeriod->text(), QStringLiteral("7"));
}

void TilScreenTest::f1IsSwallowed() {
    FrmTILDataEntryNEW& screen = fixture->open();
    const auto& c = screen.controls();
    fixture->focus(c.TextMostCommonPayment);
    fixture->press(Qt::Key_F1);
    QCOMPARE(TilScreenFixture::focused(), c.TextMostCommonPayment);
    QCOMPARE(c.TextMostCommonPayment->text(), QString());
    QVERIFY(fixture->boxes.shown().empty());
}

void TilScreenTest::keyFilterOfTheFields() {
    FrmTILDataEntryNEW& screen = fixture->open();
    const auto& c = screen.controls();
    fixture->focus(c.TextAmountFinanced);
    QTest::keyClicks(c.TextAmountFinanced, QStringLiteral("$1a,2-3 4.5x6"));
    QCOMPARE(c.TextAmountFinanced->text(), QStringLiteral("$1,234.56"));
    QTest::keyClicks(c.TextAmountFinanced, QStringLiteral("+7890"));
    QCOMPARE(c.TextAmountFinanced->text(), QStringLiteral("$1,234.56+789")); // 13 characters
    c.TextAmountFinanced->clear();

    fixture->focus(c.TextNumPayments);
    QTest::keyClicks(c.TextNumPayments, QStringLiteral("1x2.3$45"));
    QCOMPARE(c.TextNumPayments->text(), QStringLiteral("1234")); // 4 characters
    QTest::keyClick(c.TextNumPayments, Qt::Key_Backspace);
    QCOMPARE(c.TextNumPayments->text(), QStringLiteral("123"));

    // Text the program sets is never cut to the typing limit.
    fixture->type(c.TextMostCommonPayment, QStringLiteral("9999999999999"));
    QCOMPARE(c.TextMostCommonPayment->text(), QStringLiteral("9,999,999,999,999.00"));
    QCOMPARE(screen.loan().PV6PerPmt, 9999999999999.0);
}

void TilScreenTest::pastingKeepsToTheTypingLimit_data() {
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("pasted");
    QTest::addColumn<QString>("kept");
    QTest::newRow("amount: 13 characters") << "TextAmountFinanced"
                                           << "99999999999999999999"
                                           << "9999999999999";
    QTest::newRow("payments: 4 characters") << "TextNumPayments"
                                            << "123456"
                                            << "1234";
}

void TilScreenTest::pastingKeepsToTheTypingLimit() {
    QFETCH(QString, field);
    QFETCH(QString, pasted);
    QFETCH(QString, kept);
    FrmTILDataEntryNEW& screen = fixture->open();
    auto* box = screen.findChild<QLineEdit*>(field);
    QVERIFY(box != nullptr);
    fixture->focus(box);
    QApplication::clipboard()->setText(pasted);
    QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(box->text(), kept);
}

void TilScreenTest::backToMenuKeepsEntriesAndResults() {
    FrmTILDataEntryNEW& screen = fixture->open();
    fixture->typeLoan(QStringLiteral("10000"), QStringLiteral("12"), QStringLiteral("888.49"),
                      QStringLiteral("30"));
    screen.controls().btnCalculate->click();
    TilScreenFixture::pump();
    QCOMPARE(fixture->text("APR(0)"), QStringLiteral("12.00%"));

    // The typed entries were never saved: the unsaved-changes question is answered Discard.
    fixture->boxes.answerNext(shell::result::kDiscard);
    screen.controls().BackToMenu->click();
    TilScreenFixture::pump();
    QVERIFY(fixture->mainMenu->isVisible());
    QVERIFY(QTest::qWaitForWindowActive(fixture->mainMenu.get()));
    QVERIFY(fixture->loaded());

    FrmTILDataEntryNEW& again = fixture->open();
    QCOMPARE(&again, &screen);
    QCOMPARE(fixture->text("TextAmountFinanced"), QStringLiteral("10,000.00"));
    QCOMPARE(fixture->text("TextNumPayments"), QStringLiteral("  12"));
    QCOMPARE(fixture->text("TextMostCommonPayment"), QStringLiteral("       888.49"));
    QCOMPARE(fixture->text("APR(0)"), QStringLiteral("12.00%"));
    QCOMPARE(fixture->text("Text2(1)"), QStringLiteral("661.88"));
    QCOMPARE(screen.loan().PV6Loan, 10000.0);
}

QTEST_MAIN(TilScreenTest)
#include "til_screen_test.moc"
