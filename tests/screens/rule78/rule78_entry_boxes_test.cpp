// The Rule of 78s screen's entry boxes as a user meets them: typing, pasting, entering and
// leaving the amount boxes and the date boxes, with their messages and what they store.
#include "rule78_screen_fixture.h"
#include "screens/rule78/frm_rule78_data.h"

#include <QApplication>
#include <QClipboard>
#include <QtTest>

using ravelle::CalendarDate;
using ravelle::rule78::FrmRule78Data;
using ravelle::rule78::testing::Rule78ScreenFixture;

Q_DECLARE_METATYPE(CalendarDate)

namespace {

const char* const kInvalidAmount =
    "The text you have entered in this cell does not seem to be a valid dollar amount.\r"
    "You may not proceed without fixing it.";

double storedAmount(const FrmRule78Data& screen, int box) {
    const ravelle::rule78::Rule78Input input = screen.storedInput();
    return box == 0   ? input.FinanceChargeAmount
           : box == 1 ? input.OtherCharge1Amount
                      : input.OtherCharge2Amount;
}

CalendarDate storedDate(const FrmRule78Data& screen, int box) {
    const ravelle::rule78::Rule78Input input = screen.storedInput();
    return box == 0 ? input.BeginDate : box == 1 ? input.RefundDate : input.EndDate;
}

} // namespace

class Rule78EntryBoxesTest : public QObject {
    Q_OBJECT

private slots:
    void init() { fixture = std::make_unique<Rule78ScreenFixture>(); }
    void cleanup() { fixture.reset(); }

    void amountIsStoredAndShownOnLeaving_data();
    void amountIsStoredAndShownOnLeaving();
    void amountThatIsNoDollarAmountKeepsTheFocus_data();
    void amountThatIsNoDollarAmountKeepsTheFocus();
    void enteringAnAmountRemovesTheBlanksAndSelects();
    void amountBoxTakesOnlyItsCharacters_data();
    void amountBoxTakesOnlyItsCharacters();
    void amountBoxTakesThirteenCharacters();
    void dateIsStoredAndShownOnLeaving_data();
    void dateIsStoredAndShownOnLeaving();
    void dateBoxTakesOnlyItsCharacters();
    void pastedDateIsRead();
    void returningToADateRewritesItSelected();
    void tabbingThroughADateKeepsIt();
    void emptyingADateByHandLeavesItMissing();
    void refusedDateLetsTheFocusGoOn();

private:
    std::unique_ptr<Rule78ScreenFixture> fixture;
};

void Rule78EntryBoxesTest::amountIsStoredAndShownOnLeaving_data() {
    QTest::addColumn<int>("box");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<double>("stored");
    QTest::newRow("whole dollars") << 0 << "1500"
                                   << "     1,500.00" << 1500.0;
    QTest::newRow("dollar sign and comma") << 0 << "$1,234.5"
                                           << "     1,234.50" << 1234.5;
    QTest::newRow("empty other charge") << 1 << ""
                                        << "          .00" << 0.0;
    QTest::newRow("cents only") << 2 << "+.5"
                                << "          .50" << 0.5;
    QTest::newRow("rounded to cents") << 1 << "12.345"
                                      << "        12.35" << 12.35;
    QTest::newRow("half a cent rounds up") << 0 << ".005"
                                           << "          .01" << 0.01;
    QTest::newRow("longer text shown whole") << 0 << "1234567890123"
                                             << "1,234,567,890,123.00" << 1234567890123.0;
}

void Rule78EntryBoxesTest::amountIsStoredAndShownOnLeaving() {
    QFETCH(int, box);
    QFETCH(QString, typed);
    QFETCH(QString, shown);
    QFETCH(double, stored);
    FrmRule78Data& screen = fixture->open();
    QLineEdit* field = screen.controls().amountBoxes()[std::size_t(box)];
    fixture->type(field, typed);
    QCOMPARE(field->text(), shown);
    QCOMPARE(storedAmount(screen, box), stored);
    QVERIFY(fixture->boxes.shown().empty());
    QVERIFY(Rule78ScreenFixture::focused() != field);
}

void Rule78EntryBoxesTest::amountThatIsNoDollarAmountKeepsTheFocus_data() {
    QTest::addColumn<QString>("typed");
    QTest::newRow("two periods") << "1.2.3";
    QTest::newRow("comma not between digits") << "1,,200";
    QTest::newRow("sign alone") << "$";
    QTest::newRow("sign after digits") << "12$";
}

void Rule78EntryBoxesTest::amountThatIsNoDollarAmountKeepsTheFocus() {
    QFETCH(QString, typed);
    FrmRule78Data& screen = fixture->open();
    QLineEdit* field = screen.controls().TextOtherCharge1;
    fixture->type(screen.controls().TextFinanceCharge, QStringLiteral("250"));
    fixture->type(field, typed);

    const auto& shown = fixture->boxes.shown();
    QCOMPARE(shown.size(), std::size_t(1));
    QCOMPARE(shown[0].text, std::string(kInvalidAmount));
    QCOMPARE(shown[0].title, std::string("Sorry but . . ."));
    QCOMPARE(shown[0].style, 16);
    QCOMPARE(Rule78ScreenFixture::focused(), field);
    QCOMPARE(field->text(), typed); // kept, so that it can be mended
    QCOMPARE(field->selectedText(), typed);
    QCOMPARE(storedAmount(screen, 1), 0.0);

    // Mended, it is accepted.
    QTest::keyClicks(field, QStringLiteral("75"));
    fixture->press(Qt::Key_Tab);
    QCOMPARE(fixture->boxes.shown().size(), std::size_t(1));
    QCOMPARE(field->text(), QStringLiteral("        75.00"));
    QCOMPARE(storedAmount(screen, 1), 75.0);
    QCOMPARE(storedAmount(screen, 0), 250.0);
}

void Rule78EntryBoxesTest::enteringAnAmountRemovesTheBlanksAndSelects() {
    FrmRule78Data& screen = fixture->open();
    QLineEdit* field = screen.controls().TextFinanceCharge;
    fixture->type(field, QStringLiteral("$1,234.5"));
    QCOMPARE(field->text(), QStringLiteral("     1,234.50"));
    fixture->focus(field);
    QCOMPARE(field->text(), QStringLiteral("1,234.50"));
    QCOMPARE(field->selectedText(), QStringLiteral("1,234.50"));
    // Leaving again without a change keeps the amount.
    fixture->press(Qt::Key_Tab);
    QCOMPARE(field->text(), QStringLiteral("     1,234.50"));
    QCOMPARE(storedAmount(screen, 0), 1234.5);
}

// Pasted text keeps the characters that could have been typed, and only those.
void Rule78EntryBoxesTest::amountBoxTakesOnlyItsCharacters_data() {
    QTest::addColumn<bool>("pasted");
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("stored");
    for (const bool pasted : {false, true}) {
        const char* how = pasted ? "pasted" : "typed";
        QTest::addRow("letters and marks swallowed, %s", how) << pasted << "1a-2/b 3"
                                                              << "123" << 123.0;
        QTest::addRow("money signs pass, %s", how) << pasted << "$+1,0.5"
                                                   << "$+1,0.5" << 10.5;
        QTest::addRow("an exponent, %s", how) << pasted << "1e5"
                                              << "15" << 15.0;
    }
}

void Rule78EntryBoxesTest::amountBoxTakesOnlyItsCharacters() {
    QFETCH(bool, pasted);
    QFETCH(QString, keys);
    QFETCH(QString, text);
    QFETCH(double, stored);
    FrmRule78Data& screen = fixture->open();
    QLineEdit* field = screen.controls().TextOtherCharge2;
    fixture->focus(field);
    if (pasted) {
        QApplication::clipboard()->setText(keys);
        QTest::keyClick(field, Qt::Key_V, Qt::ControlModifier);
    } else {
        fixture->typeKeys(keys);
    }
    QCOMPARE(field->text(), text);
    fixture->press(Qt::Key_Tab);
    QVERIFY(fixture->boxes.shown().empty());
    QCOMPARE(storedAmount(screen, 2), stored);
}

void Rule78EntryBoxesTest::amountBoxTakesThirteenCharacters() {
    FrmRule78Data& screen = fixture->open();
    QLineEdit* field = screen.controls().TextFinanceCharge;
    fixture->focus(field);
    fixture->typeKeys(QStringLiteral("123456789012345"));
    QCOMPARE(field->text(), QStringLiteral("1234567890123"));
    field->selectAll();
    QApplication::clipboard()->setText(QStringLiteral("99999999999999999999"));
    QTest::keyClick(field, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(field->text(), QStringLiteral("9999999999999"));
}

void Rule78EntryBoxesTest::dateIsStoredAndShownOnLeaving_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<CalendarDate>("today");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<CalendarDate>("stored");
    const CalendarDate in2002 = CalendarDate::FromYmd(2002, 7, 1);
    const auto day = [](int y, int m, int d) { return CalendarDate::FromYmd(y, m, d); };
    QTest::newRow("7 1 typed in 2002") << "7 1" << in2002 << " Jul-01-2002" << day(2002, 7, 1);
    QTest::newRow("1/16/70") << "1/16/70" << in2002 << " Jan-16-2070" << day(2070, 1, 16);
    QTest::newRow("1/16/71") << "1/16/71" << in2002 << " Jan-16-1971" << day(1971, 1, 16);
    QTest::newRow("1/16/30") << "1/16/30" << in2002 << " Jan-16-2030" << day(2030, 1, 16);
    QTest::newRow("1/16/29") << "1/16/29" << in2002 << " Jan-16-2029" << day(2029, 1, 16);
    QTest::newRow("1/16/00") << "1/16/00" << in2002 << " Jan-16-2000" << day(2000, 1, 16);
    QTest::newRow("1/16/1950") << "1/16/1950" << in2002 << " Jan-16-1950" << day(1950, 1, 16);
    QTest::newRow("1/16/2050") << "1/16/2050" << in2002 << " Jan-16-2050" << day(2050, 1, 16);
    QTest::newRow("1 16 typed in 2035")
        << "1 16" << day(2035, 5, 5) << " Jan-16-2035" << day(2035, 1, 16);
    QTest::newRow("Nov 16 03") << "Nov 16 03" << in2002 << " Nov-16-2003" << day(2003, 11, 16);
    QTest::newRow("11 16 3") << "11 16 3" << in2002 << " Nov-16-2003" << day(2003, 11, 16);
    QTest::newRow("1-16-99") << "1-16-99" << in2002 << " Jan-16-1999" << day(1999, 1, 16);
    QTest::newRow("leap day") << "2 29 2000" << in2002 << " Feb-29-2000" << day(2000, 2, 29);
}

void Rule78EntryBoxesTest::dateIsStoredAndShownOnLeaving() {
    QFETCH(QString, typed);
    QFETCH(CalendarDate, today);
    QFETCH(QString, shown);
    QFETCH(CalendarDate, stored);
    fixture->today = today;
    FrmRule78Data& screen = fixture->open();
    fixture->type(screen.controls().MyDateBox1[1], typed);
    QCOMPARE(fixture->text("MyDateBox1(1)"), shown);
    QVERIFY(storedDate(screen, 1) == stored);
    QVERIFY(storedDate(screen, 0).isNone());
    QVERIFY(fixture->boxes.shown().empty());
    QCOMPARE(Rule78ScreenFixture::focused(), screen.controls().MyDateBox1[2]);
}

void Rule78EntryBoxesTest::dateBoxTakesOnlyItsCharacters() {
    FrmRule78Data& screen = fixture->open();
    fixture->focus(screen.controls().MyDateBox1[0]);
    fixture->typeKeys(QStringLiteral("Jan. 16, 1999$+"));
    QCOMPARE(fixture->text("MyDateBox1(0)"), QStringLiteral("Jan 16 1999"));
    fixture->press(Qt::Key_Tab);
    QCOMPARE(fixture->text("MyDateBox1(0)"), QStringLiteral(" Jan-16-1999"));

    // Pasted, the same characters are left out.
    fixture->focus(screen.controls().MyDateBox1[1]);
    QApplication::clipboard()->setText(QStringLiteral("Jan. 16, 1999$+"));
    QTest::keyClick(screen.controls().MyDateBox1[1], Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(fixture->text("MyDateBox1(1)"), QStringLiteral("Jan 16 1999"));
}

void Rule78EntryBoxesTest::pastedDateIsRead() {
    FrmRule78Data& screen = fixture->open();
    fixture->paste(screen.controls().MyDateBox1[0], QStringLiteral("January 16, 1999"));
    QCOMPARE(fixture->text("MyDateBox1(0)"), QStringLiteral(" Jan-16-1999"));
    QVERIFY(storedDate(screen, 0) == CalendarDate::FromYmd(1999, 1, 16));
    QVERIFY(fixture->boxes.shown().empty());
}

void Rule78EntryBoxesTest::returningToADateRewritesItSelected() {
    FrmRule78Data& screen = fixture->open();
    QLineEdit* box = screen.controls().MyDateBox1[2];
    fixture->type(box, QStringLiteral("7 1"));
    QCOMPARE(box->text(), QStringLiteral(" Jul-01-2002"));
    fixture->focus(box);
    QCOMPARE(box->text(), QStringLiteral("07-01-2002"));
    QCOMPARE(box->selectedText(), QStringLiteral("07-01-2002"));
}

void Rule78EntryBoxesTest::tabbingThroughADateKeepsIt() {
    FrmRule78Data& screen = fixture->open();
    fixture->type(screen.controls().MyDateBox1[0], QStringLiteral("1/16/50"));
    fixture->focus(screen.controls().MyDateBox1[0]);
    fixture->press(Qt::Key_Tab);
    QCOMPARE(fixture->text("MyDateBox1(0)"), QStringLiteral(" Jan-16-2050"));
    QVERIFY(storedDate(screen, 0) == CalendarDate::FromYmd(2050, 1, 16));
    QVERIFY(fixture->boxes.shown().empty());
}

void Rule78EntryBoxesTest::emptyingADateByHandLeavesItMissing() {
    FrmRule78Data& screen = fixture->open();
    fixture->type(screen.controls().MyDateBox1[1], QStringLiteral("7 20 2000"));
    QVERIFY(storedDate(screen, 1).hasDay());
    fixture->type(screen.controls().MyDateBox1[1], QString());
    QCOMPARE(fixture->text("MyDateBox1(1)"), QString());
    QVERIFY(storedDate(screen, 1).isNone());
    QVERIFY(fixture->boxes.shown().empty());
}

void Rule78EntryBoxesTest::refusedDateLetsTheFocusGoOn() {
    FrmRule78Data& screen = fixture->open();
    fixture->type(screen.controls().MyDateBox1[0], QStringLiteral("1 15 99"));
    fixture->type(screen.controls().MyDateBox1[0], QStringLiteral("2/30/99"));
    const auto& shown = fixture->boxes.shown();
    QCOMPARE(shown.size(), std::size_t(1));
    QCOMPARE(shown[0].text, std::string("The date (2/30/99 is not a valid date"));
    QCOMPARE(shown[0].title, std::string("Sorry but . . ."));
    QCOMPARE(shown[0].style, 64);
    QCOMPARE(fixture->text("MyDateBox1(0)"), QString());
    QVERIFY(storedDate(screen, 0).isNone());
    QCOMPARE(Rule78ScreenFixture::focused(), screen.controls().MyDateBox1[1]);
}

QTEST_MAIN(Rule78EntryBoxesTest)
#include "rule78_entry_boxes_test.moc"
