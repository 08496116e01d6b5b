// The TIL screen's exact APR and disclosure check as a user meets them: the Appendix J APR beside
// the stepped one after Calculate, the red note where they part, its place among the fixed
// controls, "Check a Disclosure..." with Ctrl+D and its menu item, the dialog's fields and
// verdicts, the check kept for the case and cleared by a new case.
#include "screens/til/disclosure_check_dialog.h"
#include "screens/til/frm_til_data_entry.h"
#include "shell/entry_box.h"
#include "shell/widget_properties.h"
#include "til_screen_fixture.h"

#include "../../shell/modal_helper.h"

#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QtTest>

using ravelle::til::DisclosureCheckDialog;
using ravelle::til::DisclosureCheckEntries;
using ravelle::til::FrmTILDataEntryNEW;
using ravelle::til::testing::TilScreenFixture;
namespace shell = ravelle::shell;

namespace {

const QString kAccurateApr =
    QStringLiteral("The disclosed APR of 11.00% is understated by 0.1232 point; 12 CFR "
                   "1026.22(a)(2) allows 0.125 point: accurate.");
const QString kExactCharge = QStringLiteral(
    "The disclosed finance charge of $661.88 is exact; 12 CFR 1026.18(d)(2) allows $10.00: "
    "accurate.");

} // namespace

class TilDisclosureTest : public QObject {
    Q_OBJECT

private slots:
    void init() { fixture = std::make_unique<TilScreenFixture>(); }
    void cleanup() { fixture.reset(); }

    void exactAprAfterCalculate_data();
    void exactAprAfterCalculate();
    void exactAprStandsClearOfEveryFixedControl();
    void noExactAprAfterARefusedCalculation();
    void newCaseClearsTheExactAprAndTheCheck();
    void variationsMenuHoldsTheExplanationAndTheCheck();
    void ctrlDChecksADisclosureAndKeepsIt();
    void dialogFieldsFollowTheAmountFieldRules();
    void enterInAFieldChecksAndBlankFieldsClearTheCheck();

private:
    FrmTILDataEntryNEW& calculate(const QString& amount, const QString& payments,
                                  const QString& payment, const QString& frequency,
                                  const QString& days);
    // Presses Ctrl+D on the screen and runs `act` on the dialog once it is up.
    void checkDisclosure(FrmTILDataEntryNEW& screen,
                         const std::function<void(DisclosureCheckDialog&)>& act);

    std::unique_ptr<TilScreenFixture> fixture;
};

FrmTILDataEntryNEW& TilDisclosureTest::calculate(const QString& amount, const QString& payments,
                                                 const QString& payment, const QString& frequency,
                                                 const QString& days) {
    FrmTILDataEntryNEW& screen = fixture->open();
    const auto& c = screen.controls();
    fixture->type(c.TextAmountFinanced, amount);
    fixture->type(c.TextNumPayments, payments);
    fixture->type(c.TextMostCommonPayment, payment);
    if (frequency != QLatin1String("Actual Days")) {
        fixture->chooseFrequency(frequency);
    }
    fixture->type(c.TextNumDaysInFirstPeriod, days);
    QTest::mouseClick(c.btnCalculate, Qt::LeftButton);
    TilScreenFixture::pump();
    return screen;
}

void TilDisclosureTest::checkDisclosure(FrmTILDataEntryNEW& screen,
                                        const std::function<void(DisclosureCheckDialog&)>& act) {
    bool shown = false;
    shell::testing::WhenModalShown([&](QWidget* modal) {
        auto* dialog = qobject_cast<DisclosureCheckDialog*>(modal);
        shown = dialog != nullptr;
        if (dialog != nullptr) {
            TilScreenFixture::waitActive(dialog, "disclosure check");
            act(*dialog);
        }
        modal->close();
    });
    TilScreenFixture::focus(screen.controls().TextAmountFinanced);
    TilScreenFixture::press(Qt::Key_D, Qt::ControlModifier);
    TilScreenFixture::pump();
    QVERIFY2(shown, "the disclosure check did not open");
}

void TilDisclosureTest::exactAprAfterCalculate_data() {
    QTest::addColumn<QString>("amount");
    QTest::addColumn<QString>("payments");
    QTest::addColumn<QString>("payment");
    QTest::addColumn<QString>("frequency");
    QTest::addColumn<QString>("days");
    QTest::addColumn<QString>("stepped");
    QTest::addColumn<QString>("exact");
    QTest::addColumn<QString>("note");

    QTest::newRow("monthly, 45 days: they agree") << "10000"
                                                  << "12"
                                                  << "888.49"
                                                  << "Monthly"
                                                  << "45"
                                                  << "11.1231%"
                                                  << "11.1232%"
                                                  << "";
    QTest::newRow("Actual Days, 45: they agree") << "1000"
                                                 << "1"
                                                 << "1100"
                                                 << "Actual Days"
                                                 << "45"
                                                 << "81.1112%"
                                                 << "81.1111%"
                                                 << "";
    QTest::newRow("weekly, 388 days: they part")
        << "1502.50"
        << "129"
        << "17.30"
        << "Weekly"
        << "388"
        << "17.3508%"
        << "17.5999%"
        << "The stepped APR of 17.3508% differs from the exact 17.5999% by 0.2491 point.";
}

void TilDisclosureTest::exactAprAfterCalculate() {
    QFETCH(QString, amount);
    QFETCH(QString, payments);
    QFETCH(QString, payment);
    QFETCH(QString, frequency);
    QFETCH(QString, days);
    QFETCH(QString, stepped);
    QFETCH(QString, exact);
    QFETCH(QString, note);
    FrmTILDataEntryNEW& screen = calculate(amount, payments, payment, frequency, days);
    const auto& c = screen.controls();
    QCOMPARE(fixture->boxes.shown().size(), std::size_t(0));
    QCOMPARE(c.APR[2]->text(), stepped);
    QCOMPARE(c.ExactApr->text(), exact);
    QCOMPARE(c.ExactAprNote->text(), note);
    QCOMPARE(c.LabelExactApr->text(), QStringLiteral("Appendix J APR ="));
    QVERIFY(screen.exactResult().has_value());
    QCOMPARE(shell::ForeColor(c.ExactAprNote), 0x000000FF);
}

// The exact APR, its label and the note take space no fixed control had: each existing control
// keeps its place (controlsStandWhereTheyBelong) and none overlaps the new ones, which stay
// inside the window.
void TilDisclosureTest::exactAprStandsClearOfEveryFixedControl() {
    FrmTILDataEntryNEW& screen = fixture->open();
    const auto& c = screen.controls();
    QString differs;
    QVERIFY2(shell::testing::StandsAt(c.ExactApr, QRect(7440, 6600, 1215, 285), differs),
             qPrintable(differs));
    QVERIFY2(shell::testing::StandsAt(c.LabelExactApr, QRect(5400, 6615, 1935, 255), differs),
             qPrintable(differs));
    QVERIFY2(shell::testing::StandsAt(c.ExactAprNote, QRect(480, 6510, 4860, 390), differs),
             qPrintable(differs));
    QCOMPARE(c.ExactApr->x(), c.APR[2]->x());
    const QWidget* surface = c.ExactApr->parentWidget();
    const QList<QWidget*> added{c.ExactApr, c.LabelExactApr, c.ExactAprNote};
    for (QWidget* control : surface->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (added.contains(control) || control->objectName().isEmpty()) {
            continue;
        }
        for (const QWidget* mine : added) {
            QVERIFY2(!mine->geometry().intersects(control->geometry()),
                     qPrintable(mine->objectName() + " overlaps " + control->objectName()));
        }
    }
    for (const QWidget* mine : added) {
        QVERIFY2(surface->rect().contains(mine->geometry()), qPrintable(mine->objectName()));
    }
}

void TilDisclosureTest::noExactAprAfterARefusedCalculation() {
    FrmTILDataEntryNEW& screen =
        calculate(QStringLiteral("10000"), QStringLiteral("12"), QStringLiteral("888.49"),
                  QStringLiteral("Monthly"), QStringLiteral("45"));
    const auto& c = screen.controls();
    QVERIFY(!c.ExactApr->text().isEmpty());
    // Payments short of the amount financed: refused, and the exact APR goes with the results.
    fixture->type(c.TextAmountFinanced, QStringLiteral("20000"));
    fixture->boxes.clear();
    c.btnCalculate->click();
    TilScreenFixture::pump();
    QCOMPARE(fixture->boxes.shown().size(), std::size_t(1));
    QCOMPARE(screen.loan().ReturnCode, std::uint8_t(2));
    QCOMPARE(c.ExactApr->text(), QString());
    QCOMPARE(c.ExactAprNote->text(), QString());
    QVERIFY(!screen.exactResult());
    // Ctrl+D calculates first; refused again, no dialog opens.
    fixture->boxes.clear();
    TilScreenFixture::focus(c.TextAmountFinanced);
    TilScreenFixture::press(Qt::Key_D, Qt::ControlModifier);
    TilScreenFixture::pump();
    QCOMPARE(fixture->boxes.shown().size(), std::size_t(1));
    QCOMPARE(QString::fromStdString(fixture->boxes.shown()[0].text).left(40),
             QStringLiteral("The numbers you have entered will not pa"));
    QVERIFY(QApplication::activeModalWidget() == nullptr);
}

void TilDisclosureTest::newCaseClearsTheExactAprAndTheCheck() {
    FrmTILDataEntryNEW& screen =
        calculate(QStringLiteral("1502.50"), QStringLiteral("129"), QStringLiteral("17.30"),
                  QStringLiteral("Weekly"), QStringLiteral("388"));
    screen.setDisclosureCheck({.apr = "17.35", .financeCharge = {}, .securedByDwelling = false});
    const auto& c = screen.controls();
    QVERIFY(!c.ExactAprNote->text().isEmpty());
    // The typed loan is an unsaved case: its changes are discarded.
    fixture->boxes.answerNext(shell::result::kDiscard);
    c.btnNewCalculation->click();
    TilScreenFixture::pump();
    QCOMPARE(c.ExactApr->text(), QString());
    QCOMPARE(c.ExactAprNote->text(), QString());
    QVERIFY(!screen.exactResult());
    QVERIFY(screen.disclosureCheck().empty());
}

void TilDisclosureTest::variationsMenuHoldsTheExplanationAndTheCheck() {
    FrmTILDataEntryNEW& screen = fixture->open();
    QMenu* menu = screen.menus().variations;
    QCOMPARE(menu->title(), QStringLiteral(" Permissible APR &Variations"));
    QStringList items;
    for (const QAction* item : menu->actions()) {
        items << (item->isSeparator() ? QStringLiteral("-") : item->text());
    }
    QCOMPARE(items,
             (QStringList{"-", "Permissible APR &Variations", "Check a &Disclosure...", "-"}));
    QCOMPARE(screen.menus().checkDisclosure->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_D));
    QCOMPARE(screen.menus().aprVariations->objectName(), QStringLiteral("Menu1(4)"));
}

void TilDisclosureTest::ctrlDChecksADisclosureAndKeepsIt() {
    FrmTILDataEntryNEW& screen = fixture->open();
    fixture->typeLoan(QStringLiteral("10000"), QStringLiteral("12"), QStringLiteral("888.49"),
                      QStringLiteral("45"));
    // Ctrl+D calculates the loan as typed, then opens the dialog on its exact result.
    checkDisclosure(screen, [&](DisclosureCheckDialog& dialog) {
        QCOMPARE(screen.controls().ExactApr->text(), QStringLiteral("11.1232%"));
        QCOMPARE(dialog.findChild<QLabel*>(QStringLiteral("ExactFigures"))->text(),
                 QStringLiteral("Judged against the loan's exact APR of 11.1232% (12 CFR 1026, "
                                "Appendix J) and its finance charge of $661.88."));
        QCOMPARE(dialog.verdicts()->toPlainText(), QString());
        QCOMPARE(TilScreenFixture::focused(), dialog.disclosedApr());
        TilScreenFixture::typeKeys(QStringLiteral("11.00"));
        TilScreenFixture::press(Qt::Key_Tab);
        TilScreenFixture::typeKeys(QStringLiteral("661.88"));
        TilScreenFixture::pump();
        QTest::mouseClick(dialog.findChild<QPushButton*>(QStringLiteral("btnCheck")),
                          Qt::LeftButton);
        QCOMPARE(dialog.disclosedFinanceCharge()->text(), QStringLiteral("       661.88"));
        QCOMPARE(dialog.verdicts()->toPlainText(), kAccurateApr + "\n\n" + kExactCharge);
    });
    QCOMPARE(screen.disclosureCheck(),
             (DisclosureCheckEntries{
                 .apr = "11.00", .financeCharge = "       661.88", .securedByDwelling = false}));

    // The menu item opens it again, prefilled from the last check, its verdicts shown at once;
    // a check made there replaces the case's.
    bool shown = false;
    shell::testing::WhenModalShown([&](QWidget* modal) {
        auto* dialog = qobject_cast<DisclosureCheckDialog*>(modal);
        shown = dialog != nullptr;
        if (dialog != nullptr) {
            QCOMPARE(dialog->disclosedApr()->text(), QStringLiteral("11.00"));
            QCOMPARE(dialog->verdicts()->toPlainText(), kAccurateApr + "\n\n" + kExactCharge);
            dialog->securedByDwelling()->setChecked(true);
            dialog->Check();
            QVERIFY(dialog->verdicts()->toPlainText().contains(
                QStringLiteral("12 CFR 1026.18(d)(1) allows an understatement of up to $100.00")));
        }
        modal->close();
    });
    screen.menus().checkDisclosure->trigger();
    TilScreenFixture::pump();
    QVERIFY(shown);
    QVERIFY(screen.disclosureCheck().securedByDwelling);
    QCOMPARE(fixture->boxes.shown().size(), std::size_t(0));
}

void TilDisclosureTest::dialogFieldsFollowTheAmountFieldRules() {
    FrmTILDataEntryNEW& screen =
        calculate(QStringLiteral("10000"), QStringLiteral("12"), QStringLiteral("888.49"),
                  QStringLiteral("Monthly"), QStringLiteral("45"));
    screen.setDisclosureCheck({.apr = "11.00", .financeCharge = {}, .securedByDwelling = false});
    checkDisclosure(screen, [&](DisclosureCheckDialog& dialog) {
        shell::EntryBox* apr = dialog.disclosedApr();
        QCOMPARE(apr->actionCode(), 3);
        QCOMPARE(apr->typingLimit(), 13);
        // Letters and "%" do not get through the amount keys; "$" does, and the APR refuses it.
        TilScreenFixture::typeKeys(QStringLiteral("$1x1%"));
        QCOMPARE(apr->text(), QStringLiteral("$11"));
        TilScreenFixture::press(Qt::Key_Tab);
        TilScreenFixture::pump();
        QCOMPARE(fixture->boxes.shown().size(), std::size_t(1));
        QCOMPARE(fixture->boxes.shown()[0].title, std::string("Sorry but . . ."));
        QCOMPARE(QString::fromStdString(fixture->boxes.shown()[0].text).left(61),
                 QStringLiteral("The text you have entered in this cell does not seem to be a "));
        QCOMPARE(TilScreenFixture::focused(), apr);
        // Check refuses it again, judges nothing and keeps the verdicts of the last check.
        const QString before = dialog.verdicts()->toPlainText();
        dialog.Check();
        QCOMPARE(fixture->boxes.shown().size(), std::size_t(2));
        QCOMPARE(dialog.verdicts()->toPlainText(), before);
        QVERIFY(!dialog.checked());

        apr->setText(QStringLiteral("11"));
        TilScreenFixture::focus(dialog.disclosedFinanceCharge());
        TilScreenFixture::typeKeys(QStringLiteral("1.2.3"));
        dialog.Check();
        QCOMPARE(fixture->boxes.shown().size(), std::size_t(3));
        QCOMPARE(fixture->boxes.shown()[2].text,
                 std::string("The text you have entered in this cell does not seem to be a valid "
                             "dollar amount.\rYou may not proceed without fixing it."));
        QCOMPARE(TilScreenFixture::focused(), dialog.disclosedFinanceCharge());
        QVERIFY(!dialog.checked());
    });
    // Nothing was checked: the case keeps its last check.
    QCOMPARE(screen.disclosureCheck().apr, std::string("11.00"));
}

void TilDisclosureTest::enterInAFieldChecksAndBlankFieldsClearTheCheck() {
    FrmTILDataEntryNEW& screen =
        calculate(QStringLiteral("10000"), QStringLiteral("12"), QStringLiteral("888.49"),
                  QStringLiteral("Monthly"), QStringLiteral("45"));
    screen.setDisclosureCheck({.apr = "11.00", .financeCharge = {}, .securedByDwelling = false});
    checkDisclosure(screen, [&](DisclosureCheckDialog& dialog) {
        QCOMPARE(dialog.verdicts()->toPlainText(), kAccurateApr);
        TilScreenFixture::press(Qt::Key_Delete);
        TilScreenFixture::press(Qt::Key_Return);
        QVERIFY(dialog.isVisible());
        QCOMPARE(dialog.verdicts()->toPlainText(),
                 QStringLiteral("Enter a disclosed APR, a disclosed finance charge or both, then "
                                "press Check."));
    });
    QVERIFY(screen.disclosureCheck().empty());
}

QTEST_MAIN(TilDisclosureTest)
#include "til_disclosure_test.moc"
