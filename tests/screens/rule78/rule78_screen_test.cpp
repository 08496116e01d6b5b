// The Rule of 78s screen as a whole: its controls, loading, the help box, the screen-wide keys,
// the buttons that are not the calculation, and the File menu.
#include "rule78_screen_fixture.h"
#include "screens/rule78/frm_rule78_data.h"
#include "shell/message_window.h"
#include "shell/toolkit.h"
#include "shell/widget_properties.h"

#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QtTest>

using ravelle::rule78::FrmRule78Data;
using ravelle::rule78::testing::Rule78ScreenFixture;
namespace shell = ravelle::shell;

namespace {

const QString kRoundingTip =
    QStringLiteral(" Click to read about counting and rounding the number of months. ");

} // namespace

class Rule78ScreenTest : public QObject {
    Q_OBJECT

private slots:
    void init() { fixture = std::make_unique<Rule78ScreenFixture>(); }
    void cleanup() { fixture.reset(); }

    void controlsStandWhereTheyBelong_data();
    void controlsStandWhereTheyBelong();
    void coloursAndFonts_data();
    void coloursAndFonts();
    void captionsFitTheirControls();
    void tabOrderFollowsTheList();
    void tabReachesTheChosenRoundingOption();
    void loadPlacesAndColoursTheScreen();
    void loadFailureShowsNotice19AndEnds();
    void helpTopicFollowsTheFocus_data();
    void helpTopicFollowsTheFocus();
    void helpNoteOutsideTheTopicsEmptiesTheBox();
    void enterAndDownMoveOnUpMovesBack_data();
    void enterAndDownMoveOnUpMovesBack();
    void upStaysInTheFinanceCharge();
    void f1AndHelpButtonExplainTheRounding_data();
    void f1AndHelpButtonExplainTheRounding();
    void datesButtonShowsMessage103Modally();
    void backToMenuKeepsTheEntries();
    void fileMenuHasItsItemsAndShortcuts();
    void ctrlXInABoxClosesTheScreen();
    void activationGivesTheIBeam();
    void returningFromAMessageBoxIsNoActivation();

private:
    std::unique_ptr<Rule78ScreenFixture> fixture;
};

void Rule78ScreenTest::controlsStandWhereTheyBelong_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("twips"); // relative to the parent (the frame for its controls)
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("toolTip");

    QTest::newRow("Label1(0)") << "Label1(0)" << QRect(2280, 315, 4815, 255)
                               << "Finance charge subject to partial refund:"
                               << "";
    QTest::newRow("TextFinanceCharge") << "TextFinanceCharge" << QRect(7200, 240, 2055, 375) << ""
                                       << "";
    QTest::newRow("Label1(2)") << "Label1(2)" << QRect(2160, 1275, 4935, 255)
                               << "Other charge #2 subject to partial refund:"
                               << "";
    QTest::newRow("TextOtherCharge2") << "TextOtherCharge2" << QRect(7200, 1200, 2055, 375) << ""
                                      << "";
    QTest::newRow("Label1(5)") << "Label1(5)" << QRect(1680, 2835, 5895, 255)
                               << "Date through which these charges were pre-calculated:"
                               << "";
    QTest::newRow("MyDateBox1(1)") << "MyDateBox1(1)" << QRect(7680, 2280, 1575, 375) << ""
                                   << "";
    QTest::newRow("btnCalculate") << "btnCalculate" << QRect(7680, 3240, 1575, 375) << "Calculate"
                                  << "";
    QTest::newRow("btnNewCalculation")
        << "btnNewCalculation" << QRect(600, 240, 1940, 375) << "Start a &New Calculation"
        << " Clear the numbers on this screen to start a new case ";
    QTest::newRow("btnPrintInformation")
        << "btnPrintInformation" << QRect(600, 720, 1940, 375) << "&Print Calculations"
        << " Print a report of the information on this screen ";
    QTest::newRow("Command2") << "Command2" << QRect(600, 1200, 1935, 375) << "&Dates / Y2K"
                              << "";
    QTest::newRow("BackToMenu") << "BackToMenu" << QRect(600, 1680, 1940, 375)
                                << "&Back to Main Menu"
                                << " Return to the Main Menu Screen ";
    QTest::newRow("HelpBox") << "HelpBox" << QRect(360, 3240, 3315, 1335) << ""
                             << "";
    QTest::newRow("Frame1") << "Frame1" << QRect(360, 4800, 3255, 1215)
                            << "Round the number of \"earned\" months"
                            << "";
    QTest::newRow("Option1(0)") << "Option1(0)" << QRect(240, 360, 1695, 255) << "Round up if >= .5"
                                << "";
    QTest::newRow("Option1(1)") << "Option1(1)" << QRect(240, 720, 1695, 255) << "Always round up"
                                << "";
    QTest::newRow("Command1(0)") << "Command1(0)" << QRect(1920, 300, 1215, 315) << "&Help"
                                 << kRoundingTip;
    QTest::newRow("Command1(1)") << "Command1(1)" << QRect(1920, 720, 1215, 315) << "&Re-calculate"
                                 << kRoundingTip;
    QTest::newRow("Label1(6)") << "Label1(6)" << QRect(3480, 5040, 1695, 255) << "Finance Charge"
                               << "";
    QTest::newRow("Label1(8)") << "Label1(8)" << QRect(3480, 5520, 1695, 255) << "Other Charge #2"
                               << "";
    QTest::newRow("Label1(10)") << "Label1(10)" << QRect(6600, 4320, 1095, 615)
                                << "Amount Earned for "
                                << "";
    QTest::newRow("Text2(0)") << "Text2(0)" << QRect(5280, 5040, 1095, 285) << ""
                              << "";
    QTest::newRow("Text2(5)") << "Text2(5)" << QRect(6600, 5520, 1095, 285) << ""
                              << "";
    QTest::newRow("Text2(7)") << "Text2(7)" << QRect(7920, 5280, 1095, 285) << ""
                              << "";
}

void Rule78ScreenTest::controlsStandWhereTheyBelong() {
    QFETCH(QString, name);
    QFETCH(QRect, twips);
    QFETCH(QString, caption);
    QFETCH(QString, toolTip);
    FrmRule78Data& screen = fixture->open();
    // Places are whole pixels: within the 15 twips of one pixel.
    QString differs;
    QVERIFY2(shell::testing::LaidOutAs(&screen, name, twips, caption, toolTip, differs),
             qPrintable(differs));
    auto* control = screen.findChild<QWidget*>(name);
    if (name.startsWith(QLatin1String("Option1")) || name.startsWith(QLatin1String("Command1"))) {
        QCOMPARE(control->parentWidget(), screen.controls().Frame1);
    }
}

void Rule78ScreenTest::coloursAndFonts_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("role");
    QTest::addColumn<int>("colour"); // &H00BBGGRR&
    QTest::addColumn<QString>("family");
    QTest::addColumn<double>("points");
    QTest::addColumn<bool>("bold");
    const int text = QPalette::Text;
    QTest::newRow("amount blue") << "TextOtherCharge1" << text << 0xFF0000 << "Courier" << 9.75
                                 << true;
    QTest::newRow("amount on white")
        << "TextFinanceCharge" << int(QPalette::Base) << 0xFFFFFF << "Courier" << 9.75 << true;
    QTest::newRow("date blue") << "MyDateBox1(2)" << text << 0xFF0000 << "Courier" << 9.75 << true;
    QTest::newRow("Calculate light green")
        << "btnCalculate" << int(QPalette::Button) << 0x80FF80 << "MS Sans Serif" << 9.75 << true;
    QTest::newRow("help dark red")
        << "HelpBox" << text << 0x000080 << "MS Sans Serif" << 8.25 << false;
    QTest::newRow("amounts black")
        << "Text2(1)" << text << 0x000000 << "MS Sans Serif" << 8.25 << false;
    QTest::newRow("earned dark red")
        << "Text2(4)" << text << 0x0000C0 << "MS Sans Serif" << 8.25 << false;
    QTest::newRow("refunds green bold")
        << "Text2(8)" << text << 0x008000 << "MS Sans Serif" << 8.25 << true;
    QTest::newRow("entry label") << "Label1(3)" << int(QPalette::WindowText) << 0x800000
                                 << "MS Sans Serif" << 9.75 << false;
    QTest::newRow("column caption")
        << "Label1(11)" << int(QPalette::WindowText) << 0x800000 << "MS Sans Serif" << 8.25 << true;
}

void Rule78ScreenTest::coloursAndFonts() {
    QFETCH(QString, name);
    QFETCH(int, role);
    QFETCH(int, colour);
    QFETCH(QString, family);
    QFETCH(double, points);
    QFETCH(bool, bold);
    FrmRule78Data& screen = fixture->open();
    auto* control = screen.findChild<QWidget*>(name);
    QVERIFY(control != nullptr);
    QCOMPARE(shell::VbFromColor(control->palette().color(QPalette::ColorRole(role))), colour);
    QCOMPARE(control->font().family(), family);
    QCOMPARE(control->font().pointSizeF(), points);
    QCOMPARE(control->font().bold(), bold);
}

void Rule78ScreenTest::captionsFitTheirControls() {
    FrmRule78Data& screen = fixture->open();
    const auto fits = [](QWidget* control, const QString& caption, int room) {
        const int width = QFontMetrics(control->font())
                              .horizontalAdvance(QString(caption).remove(QLatin1Char('&')));
        QVERIFY2(width <= room, qPrintable(control->objectName() +
                                           QStringLiteral(": %1 > %2").arg(width).arg(room)));
    };
    for (auto* button : screen.findChildren<QPushButton*>()) {
        fits(button, button->text(), button->width() - 8);
    }
    for (auto* option : screen.controls().Option1) {
        const int indicator =
            option->style()->pixelMetric(QStyle::PM_ExclusiveIndicatorWidth, nullptr, option) +
            option->style()->pixelMetric(QStyle::PM_RadioButtonLabelSpacing, nullptr, option);
        fits(option, option->text(), option->width() - indicator);
    }
    fits(screen.controls().Frame1, screen.controls().Frame1->title(),
         screen.controls().Frame1->width() - 16);
}

void Rule78ScreenTest::tabOrderFollowsTheList() {
    FrmRule78Data& screen = fixture->open();
    const char* const order[] = {
        "TextFinanceCharge", "TextOtherCharge1",  "TextOtherCharge2", "MyDateBox1(0)",
        "MyDateBox1(1)",     "MyDateBox1(2)",     "btnCalculate",     "btnPrintInformation",
        "BackToMenu",        "btnNewCalculation", "Command2",         "Text2(0)",
        "Text2(1)",          "Text2(2)",          "HelpBox",          "Text2(5)",
        "Text2(4)",          "Text2(3)",          "Text2(8)",         "Text2(7)",
        "Text2(6)",          "Option1(0)",        "Command1(0)",      "Command1(1)",
        "TextFinanceCharge"};
    fixture->focus(screen.controls().TextFinanceCharge);
    for (const char* name : order) {
        QCOMPARE(Rule78ScreenFixture::focused()->objectName(), QString::fromLatin1(name));
        fixture->press(Qt::Key_Tab);
    }
    QVERIFY2(fixture->boxes.shown().empty(), "tabbing through empty boxes shows no message");
}

void Rule78ScreenTest::tabReachesTheChosenRoundingOption() {
    FrmRule78Data& screen = fixture->open();
    QTest::mouseClick(screen.controls().Option1[1], Qt::LeftButton);
    fixture->pump();
    fixture->focus(screen.controls().Text2[6]);
    fixture->press(Qt::Key_Tab);
    QCOMPARE(Rule78ScreenFixture::focused(), screen.controls().Option1[1]);
    fixture->press(Qt::Key_Tab);
    QCOMPARE(Rule78ScreenFixture::focused(), screen.controls().Command1[0]);
}

void Rule78ScreenTest::loadPlacesAndColoursTheScreen() {
    fixture->settings.setValue(3, "15269590");    // light green
    fixture->settings.setValue(4, "-2147483640"); // the system's window text
    FrmRule78Data& screen = fixture->open();
    QCOMPARE(screen.windowTitle(), QStringLiteral("RULE OF 78s  -  Refund Calculation"));
    QCOMPARE(screen.pos(), fixture->mainMenu->pos());
    QCOMPARE(shell::WidthTwips(&screen), 9600);
    QCOMPARE(shell::HeightTwips(&screen), 7200);
    QCOMPARE(shell::BackColor(screen.centralWidget()), 15269590);
    const std::int32_t windowText = shell::VbFromColor(shell::ColorFromVb(-2147483640));
    for (QLabel* label : screen.controls().Label1) {
        QCOMPARE(shell::ForeColor(label), windowText);
    }
    QVERIFY(screen.controls().Option1[0]->isChecked());
    QVERIFY(!screen.controls().Option1[1]->isChecked());
    const ravelle::rule78::Rule78Input input = screen.storedInput();
    QCOMPARE(input.FinanceChargeAmount, 0.0);
    QVERIFY(input.BeginDate.isNone() && input.RefundDate.isNone() && input.EndDate.isNone());
    QCOMPARE(int(input.RoundingMode), 0);
    QVERIFY(!screen.storedResult().has_value());
}

void Rule78ScreenTest::loadFailureShowsNotice19AndEnds() {
    fixture->settings.setValue(3, "light green"); // not a colour number
    fixture->open();
    const auto& shown = fixture->boxes.shown();
    QCOMPARE(shown.size(), std::size_t(2));
    QCOMPARE(QString::fromStdString(shown[0].text),
             QStringLiteral("There has been an error while loading the program Rule of 78s Data "
                            "Entry Screen at line \r\n\r\nPress any key for more information."));
    QCOMPARE(shown[0].style, 0);
    QCOMPARE(shown[0].title, std::string());
    QCOMPARE(shown[1].title, std::string("Sorry, but ..."));
    QVERIFY(QString::fromStdString(shown[1].text).contains(QLatin1String("13")));
    QVERIFY(fixture->programEnd.ended());
}

void Rule78ScreenTest::helpTopicFollowsTheFocus_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("topic");
    QTest::newRow("finance charge")
        << "TextFinanceCharge"
        << "This may or may not be equal to the amount of the TIL finance charge.\n\n"
           "Under state law, some charges may not need to be rebated.  e.g. origination "
           "fees.\n\nFor more, see our manual, Sec. 5.6.3.3.2.";
    QTest::newRow("other charge #1")
        << "TextOtherCharge1"
        << "This entry is for other charges, such as credit insurance premiums, for which you "
           "wish to separately calculate a rebate.";
    QTest::newRow("other charge #2")
        << "TextOtherCharge2"
        << "This is an additional entry for other charges, such as credit insurance premiums, "
           "for which you wish to separately calculate a rebate.";
    QTest::newRow("begin date") << "MyDateBox1(0)"
                                << "This is the day on which interest began to be earned.  It is "
                                   "usually, but not always, the date the loan was created.";
    QTest::newRow("refund date")
        << "MyDateBox1(1)"
        << "This is the date on which the loan is prepaid, refinanced or declared to be in "
           "default.\n\nFor more, see our manual, Sec. 5.6.2.";
    QTest::newRow("end date")
        << "MyDateBox1(2)"
        << "This is the date on which the final payment was scheduled to have been paid "
           "according to the original terms of the note.";
}

void Rule78ScreenTest::helpTopicFollowsTheFocus() {
    QFETCH(QString, name);
    QFETCH(QString, topic);
    FrmRule78Data& screen = fixture->open();
    fixture->focus(screen.findChild<QWidget*>(name));
    QCOMPARE(screen.controls().HelpBox->toPlainText(), topic);
}

void Rule78ScreenTest::helpNoteOutsideTheTopicsEmptiesTheBox() {
    FrmRule78Data& screen = fixture->open();
    fixture->focus(screen.controls().MyDateBox1[2]);
    QVERIFY(!screen.controls().HelpBox->toPlainText().isEmpty());
    screen.HelpNote(7);
    QCOMPARE(screen.controls().HelpBox->toPlainText(), QString());
}

void Rule78ScreenTest::enterAndDownMoveOnUpMovesBack_data() {
    QTest::addColumn<QString>("from");
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("to");
    QTest::newRow("Enter in an amount")
        << "TextOtherCharge1" << int(Qt::Key_Return) << "TextOtherCharge2";
    QTest::newRow("Down in an amount")
        << "TextOtherCharge2" << int(Qt::Key_Down) << "MyDateBox1(0)";
    QTest::newRow("Enter in a date") << "MyDateBox1(2)" << int(Qt::Key_Enter) << "btnCalculate";
    QTest::newRow("Up in a date") << "MyDateBox1(0)" << int(Qt::Key_Up) << "TextOtherCharge2";
    QTest::newRow("Up in other charge #1")
        << "TextOtherCharge1" << int(Qt::Key_Up) << "TextFinanceCharge";
    QTest::newRow("Enter in a result box") << "Text2(2)" << int(Qt::Key_Return) << "HelpBox";
    QTest::newRow("Down in the help box") << "HelpBox" << int(Qt::Key_Down) << "Text2(5)";
}

void Rule78ScreenTest::enterAndDownMoveOnUpMovesBack() {
    QFETCH(QString, from);
    QFETCH(int, key);
    QFETCH(QString, to);
    FrmRule78Data& screen = fixture->open();
    fixture->focus(screen.findChild<QWidget*>(from));
    fixture->press(key);
    QCOMPARE(Rule78ScreenFixture::focused()->objectName(), to);
    QVERIFY(fixture->boxes.shown().empty());
}

void Rule78ScreenTest::upStaysInTheFinanceCharge() {
    FrmRule78Data& screen = fixture->open();
    fixture->focus(screen.controls().TextFinanceCharge);
    fixture->press(Qt::Key_Up);
    QCOMPARE(Rule78ScreenFixture::focused(), screen.controls().TextFinanceCharge);
}

void Rule78ScreenTest::f1AndHelpButtonExplainTheRounding_data() {
    QTest::addColumn<QString>("from");
    QTest::addColumn<bool>("f1"); // else Alt+H
    QTest::newRow("F1 in an amount box") << "TextFinanceCharge" << true;
    QTest::newRow("F1 in a date box") << "MyDateBox1(1)" << true;
    QTest::newRow("F1 on a button") << "btnCalculate" << true;
    QTest::newRow("Alt+H") << "TextOtherCharge2" << false;
}

void Rule78ScreenTest::f1AndHelpButtonExplainTheRounding() {
    QFETCH(QString, from);
    QFETCH(bool, f1);
    FrmRule78Data& screen = fixture->open();
    auto* control = screen.findChild<QWidget*>(from);
    fixture->focus(control);
    fixture->press(f1 ? Qt::Key_F1 : Qt::Key_H, f1 ? Qt::NoModifier : Qt::AltModifier);
    // A mnemonic presses its button after the button's short animation.
    QTRY_COMPARE(fixture->boxes.shown().size(), std::size_t(1));
    fixture->pump();
    const auto& shown = fixture->boxes.shown();
    QCOMPARE(shown.size(), std::size_t(1));
    QCOMPARE(shown[0].title, std::string("Rounding to Determine Earned Months"));
    QCOMPARE(shown[0].style, 0);
    const QString text = QString::fromStdString(shown[0].text);
    QVERIFY(text.startsWith(QLatin1String("\"Always round up\" rounds the number of \"earned\"")));
    QVERIFY(text.contains(QLatin1String("divides them by 30.41667")));
    QVERIFY(text.endsWith(QLatin1String("\r\n\r\nFor more, see our manual, Sec. 5.6.2.2.")));
    if (auto* box = qobject_cast<QLineEdit*>(control)) {
        QCOMPARE(box->text(), QString()); // the key was not typed
    }
    QCOMPARE(screen.controls().Text2[0]->text(), QString()); // nothing was calculated
}

void Rule78ScreenTest::datesButtonShowsMessage103Modally() {
    FrmRule78Data& screen = fixture->open();
    int shownNumber = -1;
    bool modal = false;
    QTimer::singleShot(0, [&] {
        shell::frmMessages* window = shell::LoadedMessages();
        QVERIFY(window != nullptr);
        shownNumber = window->loadedNumber();
        modal = window->isModal();
        QTest::keyClick(window, Qt::Key_Escape);
    });
    fixture->click(screen.controls().Command2);
    QCOMPARE(shownNumber, 103);
    QVERIFY(modal);
    QVERIFY(shell::LoadedMessages() == nullptr);
}

void Rule78ScreenTest::backToMenuKeepsTheEntries() {
    FrmRule78Data& screen = fixture->open();
    fixture->typeCase("1500", "", "", "1 15 99", "7 20 2000", "1 15 2002");
    fixture->click(screen.controls().btnCalculate);
    // Back to the main menu offers to save the entries; Discard keeps them on the screen.
    fixture->boxes.answerNext(shell::result::kDiscard);
    fixture->click(screen.controls().BackToMenu);
    QVERIFY(QTest::qWaitForWindowActive(fixture->mainMenu.get()));
    QVERIFY(fixture->loaded());
    QCOMPARE(fixture->text("TextFinanceCharge"), QStringLiteral("     1,500.00"));
    QCOMPARE(fixture->text("MyDateBox1(2)"), QStringLiteral(" Jan-15-2002"));
    QCOMPARE(fixture->text("Text2(6)"), QStringLiteral("385.14"));
    fixture->open();
    QCOMPARE(&fixture->screen(), &screen);
    QCOMPARE(fixture->text("Text2(3)"), QStringLiteral("1,114.86"));
}

void Rule78ScreenTest::fileMenuHasItsItemsAndShortcuts() {
    FrmRule78Data& screen = fixture->open();
    QCOMPARE(screen.menus().file->title(), QStringLiteral("  &File  "));
    QStringList items;
    for (QAction* action : screen.menus().file->actions()) {
        items << (action->isSeparator()
                      ? QStringLiteral("-")
                      : action->text() + QLatin1Char(' ') + action->shortcut().toString());
    }
    QCOMPARE(items, (QStringList{"-", "Start a &new case Ctrl+N", "-", "Open Case... Ctrl+O",
                                 "Save Case Ctrl+S", "Save Case As... ", "-",
                                 "&Print these calculations Ctrl+P", "-",
                                 "E&xit - back to the main menu Ctrl+X", "-"}));
    // The opening and closing separators show too.
    QVERIFY(!screen.menus().file->separatorsCollapsible());

    // Ctrl+N from a box empties the screen; Ctrl+P from a box calculates and prints.
    fixture->typeCase("1500", "", "", "1 15 99", "7 20 2000", "1 15 2002");
    fixture->focus(screen.controls().MyDateBox1[0]);
    fixture->press(Qt::Key_P, Qt::ControlModifier);
    QCOMPARE(fixture->printRuns, 1);
    QCOMPARE(fixture->text("Text2(6)"), QStringLiteral("385.14"));
    // The typed entries were never saved: the unsaved-changes question is answered Discard.
    fixture->boxes.answerNext(shell::result::kDiscard);
    fixture->press(Qt::Key_N, Qt::ControlModifier);
    QCOMPARE(fixture->text("TextFinanceCharge"), QString());
    QCOMPARE(fixture->text("MyDateBox1(0)"), QString());
    QCOMPARE(fixture->text("Text2(6)"), QString());
    QCOMPARE(Rule78ScreenFixture::focused(), screen.controls().TextFinanceCharge);
}

void Rule78ScreenTest::ctrlXInABoxClosesTheScreen() {
    FrmRule78Data& screen = fixture->open();
    fixture->focus(screen.controls().TextFinanceCharge);
    QTest::keyClicks(screen.controls().TextFinanceCharge, QStringLiteral("12"));
    screen.controls().TextFinanceCharge->selectAll();
    // The typed entries were never saved: the unsaved-changes question is answered Discard.
    fixture->boxes.answerNext(shell::result::kDiscard);
    fixture->press(Qt::Key_X, Qt::ControlModifier);
    QVERIFY(!fixture->loaded());
}

void Rule78ScreenTest::activationGivesTheIBeam() {
    FrmRule78Data& screen = fixture->open();
    QCOMPARE(shell::MousePointer(&screen), 3);
    // Back from the main menu, a maximized screen is made normal again.
    fixture->click(screen.controls().BackToMenu);
    QVERIFY(QTest::qWaitForWindowActive(fixture->mainMenu.get()));
    screen.setWindowState(Qt::WindowMaximized);
    shell::SetMousePointer(&screen, 1);
    fixture->open();
    QCOMPARE(shell::MousePointer(&screen), 3);
    QVERIFY(!(screen.windowState() & Qt::WindowMaximized));
}

// A message box closing gives the screen back its activation, but that is no activation of the
// screen: the pointer it had stays.
void Rule78ScreenTest::returningFromAMessageBoxIsNoActivation() {
    FrmRule78Data& screen = fixture->open();
    shell::SetMousePointer(&screen, shell::pointer::kArrow);
    QMessageBox box(QMessageBox::Information, QStringLiteral("Ravelle"), QStringLiteral("Done"),
                    QMessageBox::Ok, &screen);
    box.show();
    QVERIFY(QTest::qWaitForWindowActive(&box));
    box.hide();
    screen.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&screen));
    fixture->pump();
    QCOMPARE(shell::MousePointer(&screen), shell::pointer::kArrow);
}

QTEST_MAIN(Rule78ScreenTest)
#include "rule78_screen_test.moc"
