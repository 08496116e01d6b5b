// Calculate on the Rule of 78s screen: the result grid and its captions, the five refusals with
// their focus moves, the rounding options, Re-calculate, a new case and the print button.
#include "rule78_screen_fixture.h"
#include "screens/rule78/frm_rule78_data.h"

#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>

using ravelle::rule78::FrmRule78Data;
using ravelle::rule78::testing::Rule78ScreenFixture;
namespace shell = ravelle::shell;

namespace {

// The nine result boxes, Text2(0) to Text2(8).
QStringList grid(Rule78ScreenFixture& fixture) {
    QStringList texts;
    for (QLineEdit* box : fixture.controls().Text2) {
        texts << box->text();
    }
    return texts;
}

QStringList captions(Rule78ScreenFixture& fixture) {
    return {fixture.controls().Label1[9]->text(), fixture.controls().Label1[10]->text(),
            fixture.controls().Label1[11]->text()};
}

} // namespace

class Rule78CalculateScreenTest : public QObject {
    Q_OBJECT

private slots:
    void init() { fixture = std::make_unique<Rule78ScreenFixture>(); }
    void cleanup() { fixture.reset(); }

    void calculateFillsTheGridAndCaptions_data();
    void calculateFillsTheGridAndCaptions();
    void refusalNamesItsDateBoxAndKeepsTheResults_data();
    void refusalNamesItsDateBoxAndKeepsTheResults();
    void roundingOptionWaitsForCalculate();
    void newCaseEmptiesTheBoxesAndKeepsTheCaptions();
    void calculateCommitsTheBoxBeingTyped();
    void refusedAmountStopsCalculate();
    void refusedAmountStopsCalculateOnAnInactiveScreen();
    void printButtonCalculatesFirst();

private:
    std::unique_ptr<Rule78ScreenFixture> fixture;
};

void Rule78CalculateScreenTest::calculateFillsTheGridAndCaptions_data() {
    QTest::addColumn<QStringList>("entries"); // three amounts, three dates
    QTest::addColumn<bool>("alwaysRoundUp");
    QTest::addColumn<QStringList>("grid");
    QTest::addColumn<QStringList>("captions");
    QTest::newRow("worked example")
        << QStringList{"1500", "", "", "1 15 99", "7 20 2000", "1 15 2002"} << false
        << QStringList{"1,500.00", ".00", ".00", "1,114.86", ".00", ".00", "385.14", ".00", ".00"}
        << QStringList{"Amount of charge for\n36 months", "Amount\nearned for\n18 months",
                       "Refund\ndue for\n18 months"};
    QTest::newRow("worked example, always round up")
        << QStringList{"1500", "", "", "1 15 99", "7 20 2000", "1 15 2002"} << true
        << QStringList{"1,500.00", ".00", ".00", "1,155.41", ".00", ".00", "344.59", ".00", ".00"}
        << QStringList{"Amount of charge for\n36 months", "Amount\nearned for\n19 months",
                       "Refund\ndue for\n17 months"};
    QTest::newRow("under a month earned, three charges")
        << QStringList{"1000", "$250.5", "0.5", "1/1/2000", "1/20/2000", "1/1/2001"} << false
        << QStringList{"1,000.00", "250.50", ".50",    "153.85", "38.54",
                       ".08",      "846.15", "211.96", ".42"}
        << QStringList{"Amount of charge for\n12 months", "Amount\nearned for\n1 months",
                       "Refund\ndue for\n11 months"};
    QTest::newRow("under a month earned, always round up")
        << QStringList{"1000", "", "", "1/1/2000", "1/20/2000", "1/1/2001"} << true
        << QStringList{"1,000.00", ".00", ".00", "294.87", ".00", ".00", "705.13", ".00", ".00"}
        << QStringList{"Amount of charge for\n12 months", "Amount\nearned for\n2 months",
                       "Refund\ndue for\n10 months"};
    QTest::newRow("a negative refund period")
        << QStringList{"600", "", "", "1 1 2000", "12 25 2000", "1 1 2001"} << true
        << QStringList{"600.00", ".00", ".00", "600.00", ".00", ".00", ".00", ".00", ".00"}
        << QStringList{"Amount of charge for\n12 months", "Amount\nearned for\n13 months",
                       "Refund\ndue for\n-1 months"};
    QTest::newRow("twenty days make a month")
        << QStringList{"100", "", "", "1 1 2000", "1 10 2000", "1 21 2000"} << false
        << QStringList{"100.00", ".00", ".00", "100.00", ".00", ".00", ".00", ".00", ".00"}
        << QStringList{"Amount of charge for\n1 months", "Amount\nearned for\n1 months",
                       "Refund\ndue for\n0 months"};
}

void Rule78CalculateScreenTest::calculateFillsTheGridAndCaptions() {
    QFETCH(QStringList, entries);
    QFETCH(bool, alwaysRoundUp);
    QFETCH(QStringList, grid);
    QFETCH(QStringList, captions);
    FrmRule78Data& screen = fixture->open();
    fixture->typeCase(entries[0], entries[1], entries[2], entries[3], entries[4], entries[5]);
    if (alwaysRoundUp) {
        QTest::mouseClick(screen.controls().Option1[1], Qt::LeftButton);
    }
    fixture->click(screen.controls().btnCalculate);
    QVERIFY(fixture->boxes.shown().empty());
    QVERIFY(!screen.CalculationRejected());
    QCOMPARE(::grid(*fixture), grid);
    QCOMPARE(::captions(*fixture), captions);
}

void Rule78CalculateScreenTest::refusalNamesItsDateBoxAndKeepsTheResults_data() {
    QTest::addColumn<QStringList>("dates");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("focus");
    QTest::newRow("begin date missing")
        << QStringList{"", "7 20 2000", "1 15 2002"}
        << "There seems to be a missing date here somewhere.  All dates must be valid in order to "
           "do a calculation."
        << "MyDateBox1(0)";
    QTest::newRow("end date missing")
        << QStringList{"1 15 99", "7 20 2000", ""}
        << "There seems to be a missing date here somewhere.  All dates must be valid in order to "
           "do a calculation."
        << "MyDateBox1(0)";
    QTest::newRow("refund on the begin date") << QStringList{"1 15 99", "1 15 99", "1 15 2002"}
                                              << "Refund Date can't be earlier than Begin Date"
                                              << "MyDateBox1(1)";
    QTest::newRow("end 19 days after begin")
        << QStringList{"1 1 2000", "1 10 2000", "1 20 2000"}
        << "End Date is either before Begin Date or less than 1 month after Begin Date.  We need "
           "at least a 1 month difference in order to have this calculation make sense."
        << "MyDateBox1(2)";
    QTest::newRow("refund on the end date")
        << QStringList{"1 15 99", "1 15 2002", "1 15 2002"}
        << "Refund Date is same as End Date.  There is no refund due."
        << "MyDateBox1(1)";
    QTest::newRow("refund after the end date") << QStringList{"1 15 99", "1 16 2002", "1 15 2002"}
                                               << "Refund Date can't be later than End Date"
                                               << "MyDateBox1(1)";
}

void Rule78CalculateScreenTest::refusalNamesItsDateBoxAndKeepsTheResults() {
    QFETCH(QStringList, dates);
    QFETCH(QString, message);
    QFETCH(QString, focus);
    FrmRule78Data& screen = fixture->open();
    fixture->typeCase("1500", "", "", "1 15 99", "7 20 2000", "1 15 2002");
    fixture->click(screen.controls().btnCalculate);
    const QStringList before = grid(*fixture);
    const QStringList captionsBefore = captions(*fixture);
    QCOMPARE(before[6], QStringLiteral("385.14"));

    for (int box = 0; box < 3; ++box) {
        fixture->type(screen.controls().MyDateBox1[std::size_t(box)], dates[box]);
    }
    fixture->typeCase("900", "", "", "", "", "");
    fixture->click(screen.controls().btnCalculate);

    const auto& shown = fixture->boxes.shown();
    QCOMPARE(shown.size(), std::size_t(1));
    QCOMPARE(QString::fromStdString(shown[0].text), message);
    QCOMPARE(shown[0].style, 64);
    QCOMPARE(shown[0].title, std::string());
    QCOMPARE(Rule78ScreenFixture::focused()->objectName(), focus);
    QVERIFY(screen.CalculationRejected());
    QCOMPARE(grid(*fixture), before);
    QCOMPARE(captions(*fixture), captionsBefore);
}

void Rule78CalculateScreenTest::roundingOptionWaitsForCalculate() {
    FrmRule78Data& screen = fixture->open();
    fixture->typeCase("1500", "", "", "1 15 99", "7 20 2000", "1 15 2002");
    fixture->click(screen.controls().btnCalculate);
    QCOMPARE(fixture->text("Text2(6)"), QStringLiteral("385.14"));

    QTest::mouseClick(screen.controls().Option1[1], Qt::LeftButton);
    fixture->pump();
    QCOMPARE(int(screen.storedInput().RoundingMode), 1);
    QCOMPARE(fixture->text("Text2(6)"), QStringLiteral("385.14"));
    QCOMPARE(screen.controls().Label1[11]->text(), QStringLiteral("Refund\ndue for\n18 months"));

    fixture->click(screen.controls().Command1[1]);
    QCOMPARE(fixture->text("Text2(6)"), QStringLiteral("344.59"));
    QCOMPARE(screen.controls().Label1[11]->text(), QStringLiteral("Refund\ndue for\n17 months"));

    QTest::mouseClick(screen.controls().Option1[0], Qt::LeftButton);
    fixture->press(Qt::Key_R, Qt::AltModifier);
    // A mnemonic presses its button after the button's short animation.
    QTRY_COMPARE(fixture->text("Text2(6)"), QStringLiteral("385.14"));
}

void Rule78CalculateScreenTest::newCaseEmptiesTheBoxesAndKeepsTheCaptions() {
    FrmRule78Data& screen = fixture->open();
    fixture->typeCase("1500", "25", "10", "1 15 99", "7 20 2000", "1 15 2002");
    fixture->click(screen.controls().btnCalculate);
    const QStringList captionsBefore = captions(*fixture);

    // The typed entries were never saved: the unsaved-changes question is answered Discard.
    fixture->boxes.answerNext(shell::result::kDiscard);
    fixture->click(screen.controls().btnNewCalculation);
    for (const char* name : {"TextFinanceCharge", "TextOtherCharge1", "TextOtherCharge2",
                             "MyDateBox1(0)", "MyDateBox1(1)", "MyDateBox1(2)"}) {
        QCOMPARE(fixture->text(name), QString());
    }
    QCOMPARE(grid(*fixture), QStringList(9, QString()));
    QCOMPARE(captions(*fixture), captionsBefore);
    QCOMPARE(Rule78ScreenFixture::focused(), screen.controls().TextFinanceCharge);
    const ravelle::rule78::Rule78Input input = screen.storedInput();
    QCOMPARE(input.FinanceChargeAmount + input.OtherCharge1Amount + input.OtherCharge2Amount, 0.0);
    QVERIFY(input.BeginDate.isNone() && input.RefundDate.isNone() && input.EndDate.isNone());
    // The unsaved-changes question was the only box.
    QCOMPARE(fixture->boxes.shown().size(), std::size_t(1));
    QCOMPARE(fixture->boxes.shown()[0].style % 8, shell::style::kSaveDiscardCancel);
    fixture->boxes.clear();

    // Calculate without new dates: the missing-date message, focus on the begin date.
    fixture->click(screen.controls().btnCalculate);
    QCOMPARE(fixture->boxes.shown().size(), std::size_t(1));
    QVERIFY(fixture->boxes.shown()[0].text.starts_with("There seems to be a missing date"));
    QCOMPARE(Rule78ScreenFixture::focused(), screen.controls().MyDateBox1[0]);

    // Other charges left untouched count as 0.
    fixture->typeCase("800", "", "", "1 15 99", "7 20 2000", "1 15 2002");
    fixture->click(screen.controls().btnCalculate);
    QCOMPARE(grid(*fixture),
             (QStringList{"800.00", ".00", ".00", "594.59", ".00", ".00", "205.41", ".00", ".00"}));
}

void Rule78CalculateScreenTest::calculateCommitsTheBoxBeingTyped() {
    FrmRule78Data& screen = fixture->open();
    fixture->typeCase("", "", "", "1 15 99", "7 20 2000", "1 15 2002");
    fixture->focus(screen.controls().TextFinanceCharge);
    fixture->typeKeys(QStringLiteral("1500"));
    // The menu's Ctrl+P leaves the cursor in the box; what the box shows is what is printed.
    fixture->press(Qt::Key_P, Qt::ControlModifier);
    QCOMPARE(fixture->printRuns, 1);
    QCOMPARE(screen.storedResult()->Input.FinanceChargeAmount, 1500.0);
    QCOMPARE(fixture->text("Text2(6)"), QStringLiteral("385.14"));
    QCOMPARE(Rule78ScreenFixture::focused(), screen.controls().TextFinanceCharge);

    // A date typed and not yet left is read the same way.
    fixture->focus(screen.controls().MyDateBox1[1]);
    fixture->typeKeys(QStringLiteral("7 20 2001"));
    fixture->press(Qt::Key_P, Qt::ControlModifier);
    QCOMPARE(fixture->printRuns, 2);
    QCOMPARE(fixture->text("MyDateBox1(1)"), QStringLiteral(" Jul-20-2001"));
    QCOMPARE(screen.controls().Label1[11]->text(), QStringLiteral("Refund\ndue for\n6 months"));
}

void Rule78CalculateScreenTest::refusedAmountStopsCalculate() {
    FrmRule78Data& screen = fixture->open();
    fixture->typeCase("1500", "", "", "1 15 99", "7 20 2000", "1 15 2002");
    fixture->focus(screen.controls().TextOtherCharge1);
    fixture->typeKeys(QStringLiteral("1.2.3"));
    fixture->click(screen.controls().btnPrintInformation);
    QCOMPARE(fixture->boxes.shown().size(), std::size_t(1));
    QVERIFY(fixture->boxes.shown()[0].text.starts_with("The text you have entered"));
    QCOMPARE(Rule78ScreenFixture::focused(), screen.controls().TextOtherCharge1);
    QCOMPARE(fixture->printRuns, 0);
    QCOMPARE(fixture->text("Text2(6)"), QString());
    QVERIFY(!screen.CalculationRejected()); // the print button cleared it
}

void Rule78CalculateScreenTest::refusedAmountStopsCalculateOnAnInactiveScreen() {
    // A print run can reach the screen while another window is active: Qt sends it no focus
    // events, so the box being typed in is left directly, and its refusal stops the run.
    FrmRule78Data& screen = fixture->open();
    fixture->typeCase("1500", "", "", "1 15 99", "7 20 2000", "1 15 2002");
    fixture->focus(screen.controls().TextOtherCharge2);
    fixture->typeKeys(QStringLiteral("1.2.3"));
    QWidget other;
    other.show();
    Rule78ScreenFixture::waitActive(&other, "another window");
    screen.controls().btnPrintInformation->click();
    Rule78ScreenFixture::pump();
    QCOMPARE(fixture->boxes.shown().size(), std::size_t(1));
    QVERIFY(fixture->boxes.shown()[0].text.starts_with("The text you have entered"));
    QCOMPARE(fixture->printRuns, 0);
    QCOMPARE(fixture->text("Text2(6)"), QString());
    QCOMPARE(screen.focusWidget(), screen.controls().TextOtherCharge2);
}

void Rule78CalculateScreenTest::printButtonCalculatesFirst() {
    FrmRule78Data& screen = fixture->open();
    fixture->typeCase("1500", "", "", "1 15 99", "", "1 15 2002");
    fixture->click(screen.controls().btnPrintInformation);
    QCOMPARE(fixture->printRuns, 0);
    QCOMPARE(fixture->boxes.shown().size(), std::size_t(1));
    QVERIFY(!screen.CalculationRejected());
    QCOMPARE(Rule78ScreenFixture::focused(), screen.controls().MyDateBox1[0]);

    fixture->type(screen.controls().MyDateBox1[1], QStringLiteral("7 20 2000"));
    fixture->click(screen.controls().btnPrintInformation);
    QCOMPARE(fixture->printRuns, 1);
    QCOMPARE(fixture->boxes.shown().size(), std::size_t(1));
    QVERIFY(screen.storedResult().has_value());
    QCOMPARE(screen.storedResult()->RefundDigitSum, 171);
    QCOMPARE(screen.storedResult()->LoanDigitSum, 666);
}

QTEST_MAIN(Rule78CalculateScreenTest)
#include "rule78_calculate_screen_test.moc"
