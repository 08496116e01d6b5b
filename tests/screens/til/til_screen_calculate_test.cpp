// The TIL screen's entry fields and Calculate as a user meets them: typing, leaving, the
// re-formatting and refusals, a whole calculation typed through the fields (the same texts as the
// engine gives), the stop sign, a second Calculate during a search, a new case, leaving with
// File, Exit.
#include "calc/til/frequency_table.h"
#include "calc/til/memory_til_host.h"
#include "calc/til/result_texts.h"
#include "calc/til/til_calculate.h"
#include "common/display_format.h"
#include "screens/til/frm_til_data_entry.h"
#include "shell/toolkit.h"
#include "til_screen_fixture.h"

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QDropEvent>
#include <QListWidget>
#include <QMimeData>
#include <QPushButton>
#include <QtTest>

using ravelle::til::FrmTILDataEntryNEW;
using ravelle::til::testing::TilScreenFixture;
using ravelle::til::testing::WhenSearching;
namespace til = ravelle::til;
namespace shell = ravelle::shell;

namespace {

const char* const kResultNames[] = {"Text2(0)", "Text2(1)", "Text2(2)", "Text2(3)",     "Text2(4)",
                                    "APR(0)",   "APR(1)",   "APR(2)",   "TestNumber(3)"};

// The engine's own texts for a loan entered as the screen commits it.
// `stored` is the regular frequency whose constants the record holds under "Actual Days".
QStringList engineTexts(const QString& amount, const QString& payments, const QString& payment,
                        const QString& frequency, const QString& days, const QString& first,
                        const QString& final, const QString& stored = QStringLiteral("Monthly")) {
    til::TilLoan loan;
    const QString constants = frequency == QLatin1String("Actual Days") ? stored : frequency;
    til::ApplyFrequency(loan, *til::FindFrequency(constants.toStdString()));
    loan.PV6Loan = amount.toDouble();
    loan.NumMonths = payments.toDouble();
    loan.PV6PerPmt = payment.toDouble();
    loan.IrregPmt = first.isEmpty() ? loan.PV6PerPmt : first.toDouble();
    loan.IrregFinalPayment = final.isEmpty() ? loan.PV6PerPmt : final.toDouble();
    loan.FirstPerDays = static_cast<std::int16_t>(days.toInt());
    til::MemoryTilHost host;
    host.frequencyText = frequency.toStdString();
    host.SetEntryText(til::EntryField::TextAmountFinanced, amount.toStdString());
    host.SetEntryText(til::EntryField::TextNumPayments, payments.toStdString());
    host.SetEntryText(til::EntryField::TextMostCommonPayment, payment.toStdString());
    host.SetEntryText(til::EntryField::TextNumDaysInFirstPeriod, days.toStdString());
    til::Calculate(loan, host);
    QStringList texts;
    for (int field = 0; field < til::kResultFieldCount; ++field) {
        texts << QString::fromStdString(host.ResultText(static_cast<til::ResultField>(field)));
    }
    return texts;
}

} // namespace

class TilScreenCalculateTest : public QObject {
    Q_OBJECT

private slots:
    void init() { fixture = std::make_unique<TilScreenFixture>(); }
    void cleanup() { fixture.reset(); }

    void typedCalculationGivesTheEnginesTexts_data();
    void typedCalculationGivesTheEnginesTexts();
    void enterOnTheFocusedCalculateButtonCalculates();
    void dollarAmountIsRoundedAndRightAligned();
    void refusedAmountTakesTheFocusBack();
    void thousandPaymentsAreRefused();
    void onePaymentDisablesTheIrregularFields();
    void irregularFieldsFollowTheMostCommonPayment();
    void singlePaymentQuestionYesCalculatesActualDays();
    void missingEntryTakesTheFocus();
    void missingCountOrPaymentIsNamed_data();
    void missingCountOrPaymentIsNamed();
    void pastedLoanCalculatesWhatTheFieldsShow_data();
    void pastedLoanCalculatesWhatTheFieldsShow();
    void emptiedFirstPaymentCalculatesWhatItShows();
    void droppedTextGoesWhereTypedTextWould();
    void twoRefusedFieldsDoNotTakeTheFocusFromEachOther();
    void actualDaysLeftWhileEnteringAnIrregularFieldEmptiesIt();
    void refusedMostCommonPaymentIsNotCopiedToTheIrregularFields();
    void searchShowsItsProgressAndCanBeStopped();
    void secondCalculateDuringASearchIsIgnored();
    void newCaseAfterAnotherFrequencyPutsThirtyDaysBack();
    void newCaseAfterMonthlyLeavesTheDaysEmpty();
    void newCaseDuringASearchWaitsForIt();
    void fileExitClearsTheScreen();
    void fileExitDuringASearchWaitsForIt();
    void aClickReachingAClosedScreenCalculatesNothing();
    void textTheFieldRefusesStopsTheCalculation_data();
    void textTheFieldRefusesStopsTheCalculation();
    void refusedTextLeftInAnotherFieldStopsTheCalculation();
    void printButtonsAskThePrintRun();

private:
    FrmTILDataEntryNEW& openAndTypeSampleLoan();

    std::unique_ptr<TilScreenFixture> fixture;
};

FrmTILDataEntryNEW& TilScreenCalculateTest::openAndTypeSampleLoan() {
    FrmTILDataEntryNEW& screen = fixture->open();
    fixture->typeLoan(QStringLiteral("10000"), QStringLiteral("12"), QStringLiteral("888.49"),
                      QStringLiteral("45"));
    return screen;
}

void TilScreenCalculateTest::typedCalculationGivesTheEnginesTexts_data() {
    QTest::addColumn<QString>("amount");
    QTest::addColumn<QString>("payments");
    QTest::addColumn<QString>("payment");
    QTest::addColumn<QString>("frequency");
    QTest::addColumn<QString>("days");
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("final");
    QTest::addColumn<QStringList>("golden"); // APR(0), APR(1), APR(2), TestNumber(3)

    QTest::newRow("monthly, 45 days")
        << "10000"
        << "12"
        << "888.49"
        << "Monthly"
        << "45"
        << ""
        << "" << QStringList{"11.12%", "11.123%", "11.1231%", "10,000.001"};
    QTest::newRow("monthly, 30 days")
        << "10000"
        << "12"
        << "888.49"
        << "Monthly"
        << "30"
        << ""
        << "" << QStringList{"12.00%", "12.000%", "12.0005%", "9,999.999"};
    QTest::newRow("monthly, 15 days") << "10000"
                                      << "12"
                                      << "888.49"
                                      << "Monthly"
                                      << "15"
                                      << ""
                                      << "" << QStringList{"13.02%", "13.024%", "13.0240%"};
    QTest::newRow("irregular first and final")
        << "2000"
        << "24"
        << "100"
        << "Monthly"
        << "40"
        << "50"
        << "200" << QStringList{"18.65%", "18.648%", "18.6479%"};
    QTest::newRow("irregular final, small loan")
        << "500"
        << "6"
        << "90"
        << "Monthly"
        << "30"
        << ""
        << "70" << QStringList{"13.97%", "13.973%", "13.9733%"};
    QTest::newRow("actual days") << "1000"
                                 << "1"
                                 << "1100"
                                 << "Actual Days"
                                 << "45"
                                 << ""
                                 << "" << QStringList{"81.11%", "81.111%", "81.1112%"};
    QTest::newRow("every two weeks") << "3000"
                                     << "26"
                                     << "125"
                                     << "Every two weeks"
                                     << "14"
                                     << ""
                                     << "" << QStringList{};
    QTest::newRow("weekly, irregular first") << "1500"
                                             << "52"
                                             << "32"
                                             << "Weekly"
                                             << "10"
                                             << "40"
                                             << "" << QStringList{};
}

void TilScreenCalculateTest::typedCalculationGivesTheEnginesTexts() {
    QFETCH(QString, amount);
    QFETCH(QString, payments);
    QFETCH(QString, payment);
    QFETCH(QString, frequency);
    QFETCH(QString, days);
    QFETCH(QString, first);
    QFETCH(QString, final);
    QFETCH(QStringList, golden);
    FrmTILDataEntryNEW& screen = fixture->open();
    const auto& c = screen.controls();
    fixture->type(c.TextAmountFinanced, amount);
    fixture->type(c.TextNumPayments, payments);
    fixture->type(c.TextMostCommonPayment, payment);
    if (frequency != QLatin1String("Actual Days")) {
        fixture->chooseFrequency(frequency);
    }
    fixture->type(c.TextNumDaysInFirstPeriod, days);
    if (!first.isEmpty()) {
        fixture->type(c.TextIrregFirstPayment, first);
    }
    if (!final.isEmpty()) {
        fixture->type(c.TextIrregFinalPayment, final);
    }
    QCOMPARE(c.FrequencyofPay->currentItem()->text(), frequency);
    QTest::mouseClick(c.btnCalculate, Qt::LeftButton);
    TilScreenFixture::pump();

    QCOMPARE(fixture->boxes.shown().size(), std::size_t(0));
    const QStringList expected =
        engineTexts(amount, payments, payment, frequency, days, first, final);
    for (int field = 0; field < til::kResultFieldCount; ++field) {
        QCOMPARE(fixture->text(kResultNames[field]), expected[field]);
    }
    for (int index = 0; index < golden.size(); ++index) {
        QCOMPARE(fixture->text(kResultNames[5 + index]), golden[index]);
    }
    QCOMPARE(screen.loan().ReturnCode, std::uint8_t(0));
    QCOMPARE(TilScreenFixture::focused(), c.TextAmountFinanced);
    QVERIFY(!c.StopButton->isVisible());
    QVERIFY(!c.StandByMessage->isVisible());
    QCOMPARE(shell::MousePointer(&screen), shell::pointer::kIBeam);
}

void TilScreenCalculateTest::enterOnTheFocusedCalculateButtonCalculates() {
    FrmTILDataEntryNEW& screen = openAndTypeSampleLoan();
    // From the days field, Tab passes the irregular payments and reaches Calculate.
    fixture->focus(screen.controls().TextIrregFinalPayment);
    fixture->press(Qt::Key_Tab);
    QCOMPARE(TilScreenFixture::focused(), screen.controls().btnCalculate);
    fixture->press(Qt::Key_Return);
    QCOMPARE(fixture->text("APR(0)"), QStringLiteral("11.12%"));
    QCOMPARE(fixture->text("TestNumber(3)"), QStringLiteral("10,000.001"));
}

void TilScreenCalculateTest::dollarAmountIsRoundedAndRightAligned() {
    FrmTILDataEntryNEW& screen = fixture->open();
    const auto& c = screen.controls();
    fixture->type(c.TextAmountFinanced, QStringLiteral("$1,234.567"));
    QCOMPARE(c.TextAmountFinanced->text(), QStringLiteral("     1,234.57"));
    QCOMPARE(screen.loan().PV6Loan, 1234.57);
    QCOMPARE(TilScreenFixture::focused(), c.TextNumPayments);
    // Entering the field again drops the blanks and selects the amount.
    fixture->focus(c.TextAmountFinanced);
    QCOMPARE(c.TextAmountFinanced->text(), QStringLiteral("1,234.57"));
    QCOMPARE(c.TextAmountFinanced->selectedText(), QStringLiteral("1,234.57"));
}

void TilScreenCalculateTest::refusedAmountTakesTheFocusBack() {
    FrmTILDataEntryNEW& screen = fixture->open();
    const auto& c = screen.controls();
    fixture->type(c.TextAmountFinanced, QStringLiteral("700"));
    fixture->type(c.TextAmountFinanced, QStringLiteral("1.2.3"));
    QCOMPARE(TilScreenFixture::focused(), c.TextAmountFinanced);
    QCOMPARE(c.TextAmountFinanced->text(), QStringLiteral("1.2.3"));
    QCOMPARE(screen.loan().PV6Loan, 700.0);
    QCOMPARE(fixture->boxes.shown().size(), std::size_t(1));
    QCOMPARE(QString::fromStdString(fixture->boxes.shown()[0].text),
             QStringLiteral("The text you have entered in this cell does not seem to be a valid "
                            "dollar amount.\rYou may not proceed without fixing it."));
    QCOMPARE(QString::fromStdString(fixture->boxes.shown()[0].title),
             QStringLiteral("Sorry but . . ."));
}

void TilScreenCalculateTest::thousandPaymentsAreRefused() {
    FrmTILDataEntryNEW& screen = fixture->open();
    const auto& c = screen.controls();
    fixture->type(c.TextNumPayments, QStringLiteral("1000"));
    QCOMPARE(fixture->boxes.shown().size(), std::size_t(1));
    QCOMPARE(QString::fromStdString(fixture->boxes.shown()[0].text),
             QStringLiteral("Maximum value for this entry: 999"));
    QCOMPARE(QString::fromStdString(fixture->boxes.shown()[0].title),
             QStringLiteral("Data Entry Error Message"));
    QCOMPARE(TilScreenFixture::focused(), c.TextNumPayments);
    // Entering the field again took the blanks away from the "12" put in its place.
    QCOMPARE(c.TextNumPayments->text(), QStringLiteral("12"));
    QCOMPARE(screen.loan().NumMonths, 0.0);
}

void TilScreenCalculateTest::onePaymentDisablesTheIrregularFields() {
    FrmTILDataEntryNEW& screen = fixture->open();
    const auto& c = screen.controls();
    fixture->type(c.TextNumPayments, QStringLiteral("12"));
    fixture->type(c.TextMostCommonPayment, QStringLiteral("100"));
    QVERIFY(c.TextIrregFirstPayment->isEnabled());
    fixture->focus(c.TextNumPayments);
    QTest::keyClicks(c.TextNumPayments, QStringLiteral("1"));
    // Typing 1 chooses "Actual Days" at once.
    QCOMPARE(c.FrequencyofPay->currentItem()->text(), QStringLiteral("Actual Days"));
    QVERIFY(!c.TextIrregFirstPayment->isEnabled());
    QVERIFY(!c.TextIrregFinalPayment->isEnabled());
    QCOMPARE(c.TextIrregFirstPayment->text(), QString());
    fixture->press(Qt::Key_Tab);
    QCOMPARE(c.TextNumPayments->text(), QStringLiteral("   1"));
    QCOMPARE(TilScreenFixture::focused(), c.TextMostCommonPayment);
    // More than one payment returns to "Monthly".
    fixture->type(c.TextNumPayments, QStringLiteral("6"));
    QCOMPARE(c.FrequencyofPay->currentItem()->text(), QStringLiteral("Monthly"));
    QVERIFY(c.TextIrregFinalPayment->isEnabled());
}

void TilScreenCalculateTest::irregularFieldsFollowTheMostCommonPayment() {
    FrmTILDataEntryNEW& screen = fixture->open();
    const auto& c = screen.controls();
    fixture->type(c.TextNumPayments, QStringLiteral("12"));
    fixture->type(c.TextMostCommonPayment, QStringLiteral("1234.5"));
    QCOMPARE(c.TextIrregFirstPayment->text(), QStringLiteral("     1,234.50"));
    QCOMPARE(c.TextIrregFinalPayment->text(), QStringLiteral("     1,234.50"));
    fixture->type(c.TextIrregFinalPayment, QStringLiteral("2000"));
    QCOMPARE(screen.loan().IrregFinalPayment, 2000.0);
    fixture->type(c.TextMostCommonPayment, QStringLiteral("1300"));
    QCOMPARE(c.TextIrregFirstPayment->text(), QStringLiteral("     1,300.00"));
    QCOMPARE(c.TextIrregFinalPayment->text(), QStringLiteral("     2,000.00"));
    // Deleting the final payment shows the most common one again, without separators.
    fixture->type(c.TextIrregFinalPayment, QString());
    QCOMPARE(c.TextIrregFinalPayment->text(), QStringLiteral("      1300.00"));
    QCOMPARE(screen.loan().IrregFinalPayment, 1300.0);
}

void TilScreenCalculateTest::singlePaymentQuestionYesCalculatesActualDays() {
    FrmTILDataEntryNEW& screen = fixture->open();
    const auto& c = screen.controls();
    fixture->type(c.TextAmountFinanced, QStringLiteral("1000"));
    fixture->type(c.TextNumPayments, QStringLiteral("1"));
    fixture->type(c.TextMostCommonPayment, QStringLiteral("1010"));
    fixture->chooseFrequency(QStringLiteral("Weekly"));
    fixture->boxes.answerNext(shell::result::kYes);
    fixture->type(c.TextNumDaysInFirstPeriod, QStringLiteral("20"));

    QCOMPARE(fixture->boxes.shown().size(), std::size_t(1));
    const QString question = QString::fromStdString(fixture->boxes.shown()[0].text);
    QVERIFY2(question.contains(QStringLiteral("(20 days) rather than being equal to "
                                              "\"weekly\"\r\n\r\nClick YES")),
             qPrintable(question));
    QCOMPARE(fixture->boxes.shown()[0].style, 3);
    QCOMPARE(c.FrequencyofPay->currentItem()->text(), QStringLiteral("Actual Days"));
    QCOMPARE(fixture->text("Text2(4)"), QStringLiteral("1"));
    QCOMPARE(fixture->text("APR(2)"),
             engineTexts("1000", "1", "1010", "Actual Days", "20", "", "", "Weekly")[7]);
    QVERIFY(!fixture->text("APR(0)").isEmpty());
}

void TilScreenCalculateTest::missingEntryTakesTheFocus() {
    FrmTILDataEntryNEW& screen = fixture->open();
    const auto& c = screen.controls();
    fixture->type(c.TextNumPayments, QStringLiteral("12"));
    fixture->type(c.TextMostCommonPayment, QStringLiteral("100"));
    // No amount financed: the payments are more than ten times it, and the user goes on.
    fixture->boxes.answerNext(shell::result::kYes);
    QTest::mouseClick(c.btnCalculate, Qt::LeftButton);
    TilScreenFixture::pump();
    QCOMPARE(fixture->boxes.shown().size(), std::size_t(2));
    QVERIFY(QString::fromStdString(fixture->boxes.shown()[0].text)
                .contains(QStringLiteral("more than 5 times")));
    QCOMPARE(QString::fromStdString(fixture->boxes.shown()[1].text),
             QStringLiteral("You must specify the Amount Financed."));
    QCOMPARE(TilScreenFixture::focused(), c.TextAmountFinanced);
    QCOMPARE(screen.loan().LessThanZeroProblem, til::kTrue);
    QVERIFY(!c.StandByMessage->isVisible());
    QCOMPARE(fixture->text("APR(0)"), QString());
}

void TilScreenCalculateTest::missingCountOrPaymentIsNamed_data() {
    QTest::addColumn<QString>("payments");
    QTest::addColumn<QString>("payment");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("field");
    QTest::newRow("no number of payments") << ""
                                           << "100"
                                           << "You must specify the Number of Payments."
                                           << "TextNumPayments";
    QTest::newRow("no payment") << "12"
                                << ""
                                << "You must specify the amount of the Most Common Payment."
                                << "TextMostCommonPayment";
}

void TilScreenCalculateTest::missingCountOrPaymentIsNamed() {
    QFETCH(QString, payments);
    QFETCH(QString, payment);
    QFETCH(QString, message);
    QFETCH(QString, field);
    FrmTILDataEntryNEW& screen = fixture->open();
    const auto& c = screen.controls();
    fixture->typeLoan(QStringLiteral("1000"), payments, payment, QStringLiteral("30"));
    QTest::mouseClick(c.btnCalculate, Qt::LeftButton);
    TilScreenFixture::pump();

    QCOMPARE(fixture->boxes.shown().size(), std::size_t(1));
    QCOMPARE(QString::fromStdString(fixture->boxes.shown()[0].text), message);
    QCOMPARE(QString::fromStdString(fixture->boxes.shown()[0].title),
             QStringLiteral("Data Entry Error Message"));
    QCOMPARE(TilScreenFixture::focused()->objectName(), field);
    QCOMPARE(screen.loan().LessThanZeroProblem, til::kTrue);
    QCOMPARE(screen.loan().ReturnCode, std::uint8_t(0));
    QVERIFY(!c.StandByMessage->isVisible());
    QCOMPARE(fixture->text("Text2(2)"), QString());
}

// Pasted entries keep what could have been typed: the fields show the loan that is calculated.
void TilScreenCalculateTest::pastedLoanCalculatesWhatTheFieldsShow_data() {
    QTest::addColumn<QString>("amount");
    QTest::addColumn<QString>("payments");
    QTest::addColumn<QString>("payment");
    QTest::addColumn<QString>("paymentsShown");
    QTest::newRow("a decimal point in the count") << "1000"
                                                  << "1.2"
                                                  << "100"
                                                  << "  12";
    QTest::newRow("letters in the count") << "1000"
                                          << "1a2b"
                                          << "100"
                                          << "  12";
    QTest::newRow("an exponent and a blank in amounts") << "1e3 0"
                                                        << "12"
                                                        << "1 2.5"
                                                        << "  12";
}

void TilScreenCalculateTest::pastedLoanCalculatesWhatTheFieldsShow() {
    QFETCH(QString, amount);
    QFETCH(QString, payments);
    QFETCH(QString, payment);
    QFETCH(QString, paymentsShown);
    FrmTILDataEntryNEW& screen = fixture->open();
    const auto& c = screen.controls();
    fixture->paste(c.TextAmountFinanced, amount);
    fixture->paste(c.TextNumPayments, payments);
    fixture->paste(c.TextMostCommonPayment, payment);
    QCOMPARE(c.TextNumPayments->text(), paymentsShown);
    QTest::mouseClick(c.btnCalculate, Qt::LeftButton);
    TilScreenFixture::pump();

    QCOMPARE(fixture->boxes.shown().size(), std::size_t(0));
    // The loan as the fields show it, typed into the engine.
    const QStringList expected =
        engineTexts(c.TextAmountFinanced->text().remove(QLatin1Char(',')).trimmed(),
                    c.TextNumPayments->text().trimmed(), c.TextMostCommonPayment->text().trimmed(),
                    QStringLiteral("Monthly"), QStringLiteral("30"), QString(), QString());
    for (int field = 0; field < til::kResultFieldCount; ++field) {
        QCOMPARE(fixture->text(kResultNames[field]), expected[field]);
    }
    QCOMPARE(fixture->text("Text2(4)"), paymentsShown.trimmed());
}

// 1000 / 12 / 100, Enter through the first payment, 1 payment and 12 again, then a regular
// payment of 90: the emptied first payment follows the regular payment and shows it.
namespace {

// Drops `text` onto `box` as a drag from another window would.
void dropText(QWidget* box, const QString& text) {
    QMimeData data;
    data.setText(text);
    QDragEnterEvent enter(QPoint(4, 4), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(box, &enter);
    QDropEvent drop(QPointF(4, 4), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(box, &drop);
    TilScreenFixture::pump();
}

} // namespace

void TilScreenCalculateTest::droppedTextGoesWhereTypedTextWould() {
    FrmTILDataEntryNEW& screen = fixture->open();
    const auto& c = screen.controls();
    // Dropped on a field while another holds the focus: the other is left first, as a click
    // would leave it, and the dropped text is in the field that now holds the focus.
    fixture->focus(c.TextAmountFinanced);
    QTest::keyClicks(c.TextAmountFinanced, QStringLiteral("700"));
    dropText(c.TextMostCommonPayment, QStringLiteral("$1,234.5x"));
    QCOMPARE(TilScreenFixture::focused(), c.TextMostCommonPayment);
    QCOMPARE(c.TextAmountFinanced->text(), QStringLiteral("       700.00"));
    QCOMPARE(c.TextMostCommonPayment->text(), QStringLiteral("$1,234.5"));
    fixture->press(Qt::Key_Tab);
    QCOMPARE(screen.loan().PV6PerPmt, 1234.5);

    // The field left holds refused text: it keeps the focus, and neither the drop nor the
    // field's own menu puts text into the field that never got it.
    fixture->type(c.TextMostCommonPayment, QStringLiteral("100"));
    fixture->focus(c.TextAmountFinanced);
    QTest::keyClicks(c.TextAmountFinanced, QStringLiteral("1.2.3"));
    dropText(c.TextMostCommonPayment, QStringLiteral("4.5.6"));
    QCOMPARE(fixture->boxes.shown().size(), std::size_t(1));
    QCOMPARE(TilScreenFixture::focused(), c.TextAmountFinanced);
    QCOMPARE(c.TextMostCommonPayment->text(), QStringLiteral("       100.00"));

    QContextMenuEvent menu(QContextMenuEvent::Mouse, QPoint(4, 4), QPoint(4, 4));
    c.TextMostCommonPayment->setFocus(Qt::MouseFocusReason);
    QApplication::sendEvent(c.TextMostCommonPayment, &menu);
    QCOMPARE(QApplication::activePopupWidget(), nullptr);
    TilScreenFixture::pump();
    QCOMPARE(fixture->boxes.shown().size(), std::size_t(2));
    QCOMPARE(TilScreenFixture::focused(), c.TextAmountFinanced);
    QCOMPARE(c.TextAmountFinanced->text(), QStringLiteral("1.2.3"));
}

void TilScreenCalculateTest::twoRefusedFieldsDoNotTakeTheFocusFromEachOther() {
    FrmTILDataEntryNEW& screen = fixture->open();
    const auto& c = screen.controls();
    fixture->focus(c.TextAmountFinanced);
    QTest::keyClicks(c.TextAmountFinanced, QStringLiteral("1.2.3"));
    // Text that got past the rules into a field never entered.
    c.TextMostCommonPayment->setText(QStringLiteral("4.5.6"));
    // Were the fields to take the focus from each other, the fourth box ends it.
    fixture->boxes.respondWith([&c](const auto&) {
        c.TextAmountFinanced->setEnabled(false);
        c.TextMostCommonPayment->setEnabled(false);
        return shell::result::kOk;
    });
    for (int box = 0; box < 3; ++box) {
        fixture->boxes.answerNext(shell::result::kOk);
    }
    fixture->focus(c.TextMostCommonPayment);
    QCOMPARE(fixture->boxes.shown().size(), std::size_t(1));
    QCOMPARE(TilScreenFixture::focused(), c.TextAmountFinanced);
    QCOMPARE(c.TextAmountFinanced->text(), QStringLiteral("1.2.3"));
    QCOMPARE(c.TextMostCommonPayment->text(), QStringLiteral("4.5.6"));
    QCOMPARE(screen.loan().PV6Loan, 0.0);
    QCOMPARE(screen.loan().PV6PerPmt, 0.0);
}

// The list left with "Actual Days" disables the irregular fields while one of them is being
// entered; leaving that field then commits nothing into it.
void TilScreenCalculateTest::actualDaysLeftWhileEnteringAnIrregularFieldEmptiesIt() {
    FrmTILDataEntryNEW& screen = fixture->open();
    const auto& c = screen.controls();
    fixture->type(c.TextNumPayments, QStringLiteral("12"));
    fixture->type(c.TextMostCommonPayment, QStringLiteral("100"));
    fixture->chooseFrequency(QStringLiteral("Actual Days"));
    QVERIFY(c.TextIrregFirstPayment->isEnabled());
    QTest::mouseClick(c.TextIrregFirstPayment, Qt::LeftButton);
    TilScreenFixture::pump();
    QCOMPARE(c.TextNumPayments->text(), QStringLiteral("1"));
    for (const QLineEdit* box : {c.TextIrregFirstPayment, c.TextIrregFinalPayment}) {
        QVERIFY(!box->isEnabled());
        QCOMPARE(box->text(), QString());
    }
    QCOMPARE(screen.loan().IrregPmt, 100.0);
    QCOMPARE(screen.loan().IrregFinalPayment, 100.0);
}

void TilScreenCalculateTest::refusedMostCommonPaymentIsNotCopiedToTheIrregularFields() {
    FrmTILDataEntryNEW& screen = fixture->open();
    const auto& c = screen.controls();
    fixture->type(c.TextNumPayments, QStringLiteral("12"));
    fixture->type(c.TextMostCommonPayment, QStringLiteral("100"));
    fixture->type(c.TextMostCommonPayment, QStringLiteral("$1,234.56710,"));
    QCOMPARE(fixture->boxes.shown().size(), std::size_t(1));
    QCOMPARE(TilScreenFixture::focused(), c.TextMostCommonPayment);
    QCOMPARE(screen.loan().PV6PerPmt, 100.0);
    QCOMPARE(c.TextIrregFirstPayment->text(), QStringLiteral("       100.00"));
    QCOMPARE(c.TextIrregFinalPayment->text(), QStringLiteral("       100.00"));
    QCOMPARE(screen.loan().IrregPmt, 100.0);
}

void TilScreenCalculateTest::emptiedFirstPaymentCalculatesWhatItShows() {
    FrmTILDataEntryNEW& screen = fixture->open();
    const auto& c = screen.controls();
    fixture->typeLoan(QStringLiteral("1000"), QStringLiteral("12"), QStringLiteral("100"),
                      QStringLiteral("30"));
    fixture->focus(c.TextIrregFirstPayment);
    fixture->press(Qt::Key_Return);
    fixture->type(c.TextNumPayments, QStringLiteral("1"));
    fixture->type(c.TextNumPayments, QStringLiteral("12"));
    QVERIFY(c.TextIrregFirstPayment->isEnabled());
    fixture->type(c.TextMostCommonPayment, QStringLiteral("90"));
    QCOMPARE(c.TextIrregFirstPayment->text(), QStringLiteral("        90.00"));
    QCOMPARE(c.TextIrregFinalPayment->text(), QStringLiteral("        90.00"));

    c.btnCalculate->click();
    TilScreenFixture::pump();
    QCOMPARE(fixture->boxes.shown().size(), std::size_t(0));
    QCOMPARE(fixture->text("Text2(2)"), QStringLiteral("1,080.00"));
    QCOMPARE(screen.loan().IrregPmt, 90.0);
}

void TilScreenCalculateTest::searchShowsItsProgressAndCanBeStopped() {
    // 100.00 financed, two payments of 51.00 and a first period of one day: with the Times 8
    // perseverance the search would run 160,000 passes before giving up.
    fixture->setSetting(10, "16");
    FrmTILDataEntryNEW& screen = fixture->open();
    const auto& c = screen.controls();
    fixture->typeLoan(QStringLiteral("100"), QStringLiteral("2"), QStringLiteral("51"),
                      QStringLiteral("1"));
    bool stopVisible = false;
    bool standByVisible = false;
    int pointer = 0;
    QString progressApr;
    QString progressTestNumber;
    WhenSearching(screen, [&] {
        stopVisible = c.StopButton->isVisible();
        standByVisible = c.StandByMessage->isVisible();
        pointer = shell::MousePointer(&screen);
        progressApr = fixture->text("APR(2)");
        progressTestNumber = fixture->text("TestNumber(3)");
        QTest::mouseClick(c.StopButton, Qt::LeftButton);
    });
    c.btnCalculate->click();

    QVERIFY(stopVisible);
    QVERIFY(standByVisible);
    QCOMPARE(pointer, shell::pointer::kHourglass);
    QVERIFY(progressApr.endsWith(QLatin1Char('%')));
    QVERIFY(!progressTestNumber.isEmpty());
    QVERIFY(screen.host().progressShown() >= 1);

    QCOMPARE(screen.loan().ReturnCode, std::uint8_t(2));
    QVERIFY2(screen.loan().NumLoops < 10, qPrintable(QString::number(screen.loan().NumLoops)));
    QVERIFY(fixture->boxes.shown().empty()); // no give-up message
    QVERIFY(!c.StopButton->isVisible());
    QVERIFY(!c.StandByMessage->isVisible());
    // The rate reached is shown at two, three and four decimals.
    const double apr = til::AprFraction(screen.loan().testrate, screen.loan().ratedivisor);
    QVERIFY(apr > 0);
    QCOMPARE(fixture->text("APR(2)"), QString::fromStdString(ravelle::Format(apr, "###.0000%")));
    QCOMPARE(fixture->text("APR(1)"), QString::fromStdString(ravelle::Format(apr, "###.000%")));
    QCOMPARE(fixture->text("APR(0)"), QString::fromStdString(ravelle::Format(apr, "###.00%")));
}

void TilScreenCalculateTest::secondCalculateDuringASearchIsIgnored() {
    FrmTILDataEntryNEW& screen = openAndTypeSampleLoan();
    const auto& c = screen.controls();
    bool running = false;
    WhenSearching(screen, [&] {
        running = screen.calculationRunning();
        QTest::mouseClick(c.btnCalculate, Qt::LeftButton);
    });
    c.btnCalculate->click();
    QVERIFY(running);
    QVERIFY(!screen.calculationRunning());
    // A second run would have started its pass count again.
    QCOMPARE(screen.loan().NumLoops, 1752);
    QCOMPARE(fixture->text("APR(2)"), QStringLiteral("11.1231%"));
    QVERIFY(fixture->boxes.shown().empty());
}

void TilScreenCalculateTest::newCaseAfterAnotherFrequencyPutsThirtyDaysBack() {
    FrmTILDataEntryNEW& screen = fixture->open();
    const auto& c = screen.controls();
    fixture->printRun.CaseLine1 = "Smith v. Jones";
    fixture->printRun.CaseLine2 = "Exhibit A";
    fixture->type(c.TextAmountFinanced, QStringLiteral("3000"));
    fixture->type(c.TextNumPayments, QStringLiteral("26"));
    fixture->type(c.TextMostCommonPayment, QStringLiteral("125"));
    fixture->chooseFrequency(QStringLiteral("Every two weeks"));
    fixture->type(c.TextNumDaysInFirstPeriod, QStringLiteral("14"));
    c.btnCalculate->click();
    TilScreenFixture::pump();
    QVERIFY(!fixture->text("APR(2)").isEmpty());

    // The typed entries were never saved: the unsaved-changes question is answered Discard.
    fixture->boxes.answerNext(shell::result::kDiscard);
    screen.menus().newCase->trigger();
    TilScreenFixture::pump();
    QCOMPARE(c.FrequencyofPay->currentItem()->text(), QStringLiteral("Monthly"));
    QCOMPARE(c.TextNumDaysInFirstPeriod->text(), QStringLiteral("  30"));
    for (const char* name : {"TextAmountFinanced", "TextNumPayments", "TextMostCommonPayment",
                             "TextIrregFirstPayment", "TextIrregFinalPayment"}) {
        QCOMPARE(fixture->text(name), QString());
    }
    for (const char* name : kResultNames) {
        QCOMPARE(fixture->text(name), QString());
    }
    QCOMPARE(fixture->printRun.CaseLine1, std::string());
    QCOMPARE(fixture->printRun.CaseLine2, std::string());
    QCOMPARE(screen.loan().NumMonths, 0.0);
    QCOMPARE(TilScreenFixture::focused(), c.TextAmountFinanced);
}

void TilScreenCalculateTest::newCaseAfterMonthlyLeavesTheDaysEmpty() {
    FrmTILDataEntryNEW& screen = openAndTypeSampleLoan();
    const auto& c = screen.controls();
    c.btnCalculate->click();
    TilScreenFixture::pump();
    // The typed entries were never saved: the unsaved-changes question is answered Discard.
    fixture->boxes.answerNext(shell::result::kDiscard);
    c.btnNewCalculation->click();
    TilScreenFixture::pump();
    QCOMPARE(c.TextNumDaysInFirstPeriod->text(), QString());
    QCOMPARE(fixture->text("APR(0)"), QString());
    // The next case calculates with the frequency's days.
    fixture->type(c.TextAmountFinanced, QStringLiteral("10000"));
    fixture->type(c.TextNumPayments, QStringLiteral("12"));
    fixture->type(c.TextMostCommonPayment, QStringLiteral("888.49"));
    c.btnCalculate->click();
    TilScreenFixture::pump();
    QCOMPARE(c.TextNumDaysInFirstPeriod->text(), QStringLiteral("  30"));
    QCOMPARE(fixture->text("APR(2)"), QStringLiteral("12.0005%"));
}

void TilScreenCalculateTest::newCaseDuringASearchWaitsForIt() {
    FrmTILDataEntryNEW& screen = openAndTypeSampleLoan();
    const auto& c = screen.controls();
    // The new case waits for the search, then asks about the unsaved entries: Discard.
    fixture->boxes.answerNext(shell::result::kDiscard);
    WhenSearching(screen, [&] { c.btnNewCalculation->click(); });
    c.btnCalculate->click();
    TilScreenFixture::pump();
    QCOMPARE(screen.loan().ReturnCode, std::uint8_t(2));
    QVERIFY(screen.loan().NumLoops < 10);
    QCOMPARE(fixture->text("TextAmountFinanced"), QString());
    for (const char* name : kResultNames) {
        QCOMPARE(fixture->text(name), QString());
    }
}

void TilScreenCalculateTest::fileExitClearsTheScreen() {
    FrmTILDataEntryNEW& screen = openAndTypeSampleLoan();
    screen.controls().btnCalculate->click();
    TilScreenFixture::pump();
    QCOMPARE(fixture->text("APR(1)"), QStringLiteral("11.123%"));

    // The typed entries were never saved: the unsaved-changes question is answered Discard.
    fixture->boxes.answerNext(shell::result::kDiscard);
    screen.menus().exit->trigger();
    TilScreenFixture::pump();
    QVERIFY(!fixture->loaded());

    FrmTILDataEntryNEW& fresh = fixture->open();
    const auto& c = fresh.controls();
    QCOMPARE(c.FrequencyofPay->currentItem()->text(), QStringLiteral("Monthly"));
    for (const char* name : {"TextAmountFinanced", "TextNumPayments", "TextMostCommonPayment",
                             "TextIrregFirstPayment", "TextIrregFinalPayment"}) {
        QCOMPARE(fixture->text(name), QString());
    }
    QCOMPARE(c.TextNumDaysInFirstPeriod->text(), QStringLiteral("  30"));
    for (const char* name : kResultNames) {
        QCOMPARE(fixture->text(name), QString());
    }
    QCOMPARE(fresh.loan().PV6Loan, 0.0);
    QCOMPARE(fresh.loan().NumMonths, 0.0);
    QCOMPARE(fresh.loan().testrate, 0.0);
}

void TilScreenCalculateTest::fileExitDuringASearchWaitsForIt() {
    FrmTILDataEntryNEW& screen = openAndTypeSampleLoan();
    QPointer<FrmTILDataEntryNEW> watched(&screen);
    bool stillThereAfterExit = false;
    // Exit asks about the unsaved entries before it stops the search: Discard.
    fixture->boxes.answerNext(shell::result::kDiscard);
    WhenSearching(screen, [&] {
        screen.menus().exit->trigger();
        stillThereAfterExit = !watched.isNull() && screen.isVisible();
    });
    screen.controls().btnCalculate->click();
    QVERIFY(stillThereAfterExit);
    QVERIFY(!watched.isNull()); // the calculation has returned; the screen goes at the next turn
    QCOMPARE(screen.loan().ReturnCode, std::uint8_t(2));
    TilScreenFixture::pump();
    QVERIFY(watched.isNull());
    QVERIFY(!fixture->loaded());
}

void TilScreenCalculateTest::aClickReachingAClosedScreenCalculatesNothing() {
    // Space on Calculate clicks it a moment later: File, Exit typed ahead closes the screen
    // first. The closed screen waits to be deleted; the search's event pumps would delete it
    // while the calculation still works on it.
    FrmTILDataEntryNEW& screen = openAndTypeSampleLoan();
    QPointer<FrmTILDataEntryNEW> watched(&screen);
    fixture->boxes.answerNext(shell::result::kDiscard);
    screen.menus().exit->trigger();
    QVERIFY(!watched.isNull());
    QVERIFY(!screen.isVisible());
    screen.controls().btnCalculate->click();
    QVERIFY(!watched.isNull());
    QCOMPARE(screen.loan().NumLoops, 0);
    QCOMPARE(fixture->text("APR(0)"), QString());
    TilScreenFixture::pump();
    QVERIFY(watched.isNull());
}

void TilScreenCalculateTest::textTheFieldRefusesStopsTheCalculation_data() {
    QTest::addColumn<bool>("anotherWindowActive");
    QTest::addColumn<bool>("focusMovedMeanwhile");
    QTest::newRow("the screen active") << false << false;
    // A print run can reach a screen whose window is not the active one: Qt sends it no focus
    // events, so leaving the field is not a focus move.
    QTest::newRow("another window active") << true << false;
    // A focus move the program made on the inactive window has not left the field either.
    QTest::newRow("another window active, the focus moved meanwhile") << true << true;
}

void TilScreenCalculateTest::textTheFieldRefusesStopsTheCalculation() {
    // The days typed but the field not yet left when Calculate is asked for (by a menu or a print
    // run, neither of which takes the focus): the field's rules refuse the text; nothing is
    // calculated from the record behind it, and the field is not left holding that text.
    QFETCH(bool, anotherWindowActive);
    QFETCH(bool, focusMovedMeanwhile);
    FrmTILDataEntryNEW& screen = openAndTypeSampleLoan();
    const auto& c = screen.controls();
    TilScreenFixture::focus(c.TextNumDaysInFirstPeriod);
    c.TextNumDaysInFirstPeriod->selectAll();
    QTest::keyClicks(c.TextNumDaysInFirstPeriod, QStringLiteral("1000"));
    QWidget other;
    if (anotherWindowActive) {
        other.show();
        TilScreenFixture::waitActive(&other, "another window");
    }
    if (focusMovedMeanwhile) {
        c.TextAmountFinanced->setFocus(Qt::OtherFocusReason);
    }
    const std::size_t boxesBefore = fixture->boxes.shown().size();
    screen.PressCalculate();
    TilScreenFixture::pump();
    QCOMPARE(screen.loan().NumLoops, 0);
    QCOMPARE(fixture->text("APR(0)"), QString());
    QCOMPARE(fixture->boxes.shown().size(), boxesBefore + 1);
    const QString message = QString::fromStdString(fixture->boxes.shown().back().text);
    QVERIFY2(!message.startsWith(QStringLiteral("You must specify")), qPrintable(message));
    // The refused text stays for the user to fix, the focus in its field.
    QCOMPARE(screen.focusWidget(), c.TextNumDaysInFirstPeriod);
    QCOMPARE(screen.loan().FirstPerDays, std::int16_t(45));
}

void TilScreenCalculateTest::refusedTextLeftInAnotherFieldStopsTheCalculation() {
    // A refused field can lose the focus without being left again (a click that goes on to open
    // another window; a focus move while the window is inactive). Calculate judges every field
    // that shows text its rules refuse before it computes anything.
    FrmTILDataEntryNEW& screen = openAndTypeSampleLoan();
    const auto& c = screen.controls();
    c.TextAmountFinanced->setText(QStringLiteral("1+.5"));
    TilScreenFixture::focus(c.TextNumPayments);
    const std::size_t boxesBefore = fixture->boxes.shown().size();
    QTest::mouseClick(c.btnCalculate, Qt::LeftButton);
    TilScreenFixture::pump();
    QCOMPARE(screen.loan().NumLoops, 0);
    QCOMPARE(fixture->text("APR(0)"), QString());
    QCOMPARE(fixture->boxes.shown().size(), boxesBefore + 1);
    QVERIFY(fixture->boxes.shown().back().text.starts_with("The text you have entered"));
    QCOMPARE(screen.focusWidget(), c.TextAmountFinanced);
    QCOMPARE(screen.loan().PV6Loan, 10000.0);
}

void TilScreenCalculateTest::printButtonsAskThePrintRun() {
    FrmTILDataEntryNEW& screen = fixture->open();
    QSignalSpy facts(&screen, &FrmTILDataEntryNEW::printCalculationsRequested);
    QSignalSpy schedule(&screen, &FrmTILDataEntryNEW::printScheduleRequested);
    screen.controls().btnPrintInformation->click();
    screen.menus().printFacts->trigger();
    screen.controls().btnPrintSchedule->click();
    screen.menus().printSchedule->trigger();
    QCOMPARE(facts.count(), 2);
    QCOMPARE(schedule.count(), 2);
    QCOMPARE(screen.menus().printFacts->text(), QStringLiteral("Print - facts on this screen"));
    QCOMPARE(screen.menus().printSchedule->text(), QStringLiteral("Print - schedule of payments"));
}

QTEST_MAIN(TilScreenCalculateTest)
#include "til_screen_calculate_test.moc"
