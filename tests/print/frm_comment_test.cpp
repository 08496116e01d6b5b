// The Case Description dialog FrmComment as a user meets it: the hint by caller, the lines filled
// from the case lines, OK and Cancel (also Escape), 75 characters a line, Enter / Down / Up, the
// labels' colours and clicks, a second activation, and the window's place and controls.
#include "print/frm_comment.h"
#include "print/print_dialog_layout.h"
#include "print/print_texts.h"
#include "print_test_support.h"
#include "shell/widget_properties.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

using ravelle::print::FrmComment;
using ravelle::print::testing::PrintFixture;
using ravelle::print::testing::Pump;
using ravelle::print::testing::ShowActive;
namespace print = ravelle::print;
namespace shell = ravelle::shell;

namespace {

QString qs(const std::string& text) {
    return QString::fromStdString(text);
}

const QString kHintHead =
    "Whatever you type here will appear at the top of the document you are about to print.\n\n"
    "Suggestion: Use this space to name and describe this case. \n\n"
    "For example:\n\n";
const QString kHintTail =
    "\n\nUse your words carefully.  You only get 2 lines (65 characters per line).";

} // namespace

class FrmCommentTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<PrintFixture> fixture;
    std::unique_ptr<FrmComment> dialog;

    FrmComment& open() {
        dialog = std::make_unique<FrmComment>(print::CaseDescriptionContext{
            .state = fixture->state, .mainMenu = fixture->mainMenu.get()});
        ShowActive(*dialog);
        return *dialog;
    }
    const print::CaseDescriptionControls& c() const { return dialog->controls(); }
    static QWidget* focused() { return QApplication::focusWidget(); }

private slots:
    void init() { fixture = std::make_unique<PrintFixture>(); }
    void cleanup() {
        dialog.reset();
        fixture.reset();
    }

    void hintByCaller_data() {
        QTest::addColumn<int>("caller");
        QTest::addColumn<QString>("hint");
        QTest::newRow("TIL screen")
            << 1
            << kHintHead +
                   "    Garcia v. Eastside Auto Sales, Inc., Case No. 02-1187\n"
                   "    Truth-in-Lending disclosures on the purchase of a used car" +
                   kHintTail;
        QTest::newRow("Rule of 78s screen")
            << 2
            << kHintHead +
                   "    Baxter v. Midland Consumer Finance Co., Case No. 99-4471\n"
                   "    Interest refund calculations on the sale of a bedroom set" +
                   kHintTail;
        QTest::newRow("Irregular Payments screen")
            << 3
            << kHintHead +
                   "    Okafor v. Lakeshore Home Improvement Co., Case No. 26-0311\n"
                   "    APR of a home repair loan with skipped payments" +
                   kHintTail;
        QTest::newRow("no caller") << 0 << kHintHead;
        QTest::newRow("another number") << 4 << kHintHead;
    }
    void hintByCaller() {
        QFETCH(int, caller);
        QFETCH(QString, hint);
        fixture->state.CaseDescriptionCaller = static_cast<std::int16_t>(caller);
        open();
        QCOMPARE(c().Label2->text(), hint);
        QCOMPARE(int(fixture->state.CaseDescriptionCaller), 0);
    }

    // The stored text keeps its CR LF breaks; the examples fit the 65 characters the hint names.
    void hintText() {
        const std::string hint = print::CaseDescriptionHint(1);
        QVERIFY(hint.find("print.\r\n\r\nSuggestion") != std::string::npos);
        QVERIFY(hint.find("Case No. 02-1187\r\n    Truth") != std::string::npos);
        for (int caller : {1, 2, 3}) {
            for (std::string_view example : print::CaseDescriptionExamples(caller)) {
                QVERIFY2(example.size() <= 65, std::string(example).c_str());
            }
        }
    }

    void linesFilledFromTheCaseLines() {
        fixture->state.CaseLine1 = "Smith v. Jones";
        fixture->state.CaseLine2 = "Used car";
        open();
        QCOMPARE(c().RefLine1->text(), QStringLiteral("Smith v. Jones"));
        QCOMPARE(c().RefLine2->text(), QStringLiteral("Used car"));
        QCOMPARE(focused(), c().RefLine1);
        QCOMPARE(c().RefLine1->selectedText(), QStringLiteral("Smith v. Jones"));
    }

    // A first line typed, Tab to the second, then Cancel (mouse or Escape): both lines as before.
    void cancelPutsTheLinesBack_data() {
        QTest::addColumn<bool>("escape");
        QTest::newRow("Cancel") << false;
        QTest::newRow("Escape") << true;
    }
    void cancelPutsTheLinesBack() {
        QFETCH(bool, escape);
        fixture->state.CaseLine1 = "Before 1";
        fixture->state.CaseLine2 = "Before 2";
        open();
        QTest::keyClicks(c().RefLine1, QStringLiteral("Typed"));
        QTest::keyClick(c().RefLine1, Qt::Key_Tab);
        Pump();
        QCOMPARE(qs(fixture->state.CaseLine1), QStringLiteral("Typed"));
        QTest::keyClicks(c().RefLine2, QStringLiteral("Second"));
        if (escape) {
            print::testing::PressKey(*dialog, Qt::Key_Escape);
        } else {
            print::testing::Click(*dialog, "CommentsOK(1)");
        }
        QVERIFY(!dialog->isVisible());
        QCOMPARE(qs(fixture->state.CaseLine1), QStringLiteral("Before 1"));
        QCOMPARE(qs(fixture->state.CaseLine2), QStringLiteral("Before 2"));
        QVERIFY(fixture->state.PrintCancelled);
    }

    // A first line typed and OK pressed with the mouse: the box loses the focus first.
    void okWithTheMouseStoresTheLine() {
        fixture->state.CaseLine2 = "Kept";
        open();
        QTest::keyClicks(c().RefLine1, QStringLiteral("Doe v. Roe, No. 12"));
        print::testing::Click(*dialog, "CommentsOK(0)");
        QVERIFY(!dialog->isVisible());
        QCOMPARE(qs(fixture->state.CaseLine1), QStringLiteral("Doe v. Roe, No. 12"));
        QCOMPARE(qs(fixture->state.CaseLine2), QStringLiteral("Kept"));
        QVERIFY(!fixture->state.PrintCancelled);
    }

    void okByItsMnemonicStoresTheLine() {
        open();
        QTest::keyClicks(c().RefLine1, QStringLiteral("By Alt+O"));
        // Through the window, as the system delivers a typed key, so that shortcuts apply.
        QTest::keyClick(dialog->windowHandle(), Qt::Key_O, Qt::AltModifier);
        Pump();
        // The mnemonic presses the button as a short animated click.
        QTRY_VERIFY(!dialog->isVisible());
        QCOMPARE(qs(fixture->state.CaseLine1), QStringLiteral("By Alt+O"));
        QVERIFY(!fixture->state.PrintCancelled);
    }

    // Alt with a letter no button carries is no character for a line.
    void altWithALetterTypesNothing() {
        fixture->state.CaseLine1 = "One";
        open();
        QVERIFY(c().RefLine1->hasFocus());
        QCOMPARE(c().RefLine1->selectedText(), QStringLiteral("One"));
        QTest::keyClick(dialog->windowHandle(), Qt::Key_Q, Qt::AltModifier);
        Pump();
        QVERIFY(dialog->isVisible());
        QCOMPARE(c().RefLine1->text(), QStringLiteral("One"));
    }

    void seventySixthCharacterCannotBeTyped() {
        open();
        QTest::keyClicks(c().RefLine1, QString(80, QLatin1Char('x')));
        QCOMPARE(c().RefLine1->text().size(), 75);
        QTest::keyClick(c().RefLine1, Qt::Key_Tab);
        QTest::keyClicks(c().RefLine2, QString(76, QLatin1Char('y')));
        QCOMPARE(c().RefLine2->text().size(), 75);
        print::testing::Click(*dialog, "CommentsOK(0)");
        QCOMPARE(fixture->state.CaseLine1.size(), 75u);
        QCOMPARE(fixture->state.CaseLine2.size(), 75u);
    }

    void keys_data() {
        QTest::addColumn<QString>("from");
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("to");
        QTest::newRow("Enter in line 1") << "RefLine1" << int(Qt::Key_Return) << "RefLine2";
        QTest::newRow("keypad Enter in line 1") << "RefLine1" << int(Qt::Key_Enter) << "RefLine2";
        QTest::newRow("Enter in line 2") << "RefLine2" << int(Qt::Key_Return) << "CommentsOK(0)";
        QTest::newRow("Down in line 1") << "RefLine1" << int(Qt::Key_Down) << "RefLine2";
        QTest::newRow("Down in line 2") << "RefLine2" << int(Qt::Key_Down) << "CommentsOK(0)";
        QTest::newRow("Up in line 2") << "RefLine2" << int(Qt::Key_Up) << "RefLine1";
        QTest::newRow("Up in line 1") << "RefLine1" << int(Qt::Key_Up) << "RefLine1";
        QTest::newRow("Enter on OK") << "CommentsOK(0)" << int(Qt::Key_Return) << "CommentsOK(1)";
        QTest::newRow("Enter on Cancel") << "CommentsOK(1)" << int(Qt::Key_Return) << "RefLine1";
    }
    void keys() {
        QFETCH(QString, from);
        QFETCH(int, key);
        QFETCH(QString, to);
        fixture->state.CaseLine1 = "One";
        fixture->state.CaseLine2 = "Two";
        open();
        dialog->findChild<QWidget*>(from)->setFocus(Qt::TabFocusReason);
        Pump();
        print::testing::PressKey(*dialog, key);
        QVERIFY(dialog->isVisible()); // Enter presses no button
        QVERIFY(focused() != nullptr);
        QCOMPARE(focused()->objectName(), to);
        // The Enter character never reaches a box.
        QCOMPARE(c().RefLine1->text(), QStringLiteral("One"));
        QCOMPARE(c().RefLine2->text(), QStringLiteral("Two"));
        QVERIFY(!fixture->state.PrintCancelled);
    }

    void labelsFollowTheFocus() {
        open();
        QCOMPARE(shell::ForeColor(c().Label1[0]), print::kRed);
        QCOMPARE(shell::ForeColor(c().Label1[1]), print::kBlack);
        QTest::keyClick(c().RefLine1, Qt::Key_Tab);
        Pump();
        QCOMPARE(shell::ForeColor(c().Label1[0]), print::kBlack);
        QCOMPARE(shell::ForeColor(c().Label1[1]), print::kRed);
        QTest::mouseClick(c().Label1[0], Qt::LeftButton);
        Pump();
        QCOMPARE(focused(), c().RefLine1);
        QCOMPARE(shell::ForeColor(c().Label1[0]), print::kRed);
        QTest::mouseClick(c().Label1[1], Qt::LeftButton);
        Pump();
        QCOMPARE(focused(), c().RefLine2);
    }

    // Activated a second time while open: no example, the boxes filled again from the lines.
    void activatedAgain() {
        fixture->state.CaseDescriptionCaller = 2;
        fixture->state.CaseLine2 = "Second";
        open();
        QVERIFY(c().Label2->text().contains(QStringLiteral("Baxter")));
        QTest::keyClicks(c().RefLine1, QStringLiteral("Typed"));
        QWidget other;
        other.setObjectName(QStringLiteral("AnotherWindow"));
        other.show();
        other.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&other));
        Pump();
        fixture->state.CaseLine2 = "Changed meanwhile";
        dialog->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(dialog.get()));
        Pump();
        QCOMPARE(c().Label2->text(), kHintHead);
        QCOMPARE(c().RefLine1->text(), QStringLiteral("Typed"));
        QCOMPARE(c().RefLine2->text(), QStringLiteral("Changed meanwhile"));
    }

    void windowAndControls() {
        open();
        QCOMPARE(dialog->windowTitle(), QStringLiteral("Case Description"));
        QCOMPARE(dialog->objectName(), QStringLiteral("FrmComment"));
        QCOMPARE(shell::LeftTwips(dialog.get()), shell::LeftTwips(fixture->mainMenu.get()) + 390);
        QCOMPARE(shell::TopTwips(dialog.get()), shell::TopTwips(fixture->mainMenu.get()) + 900);
        QCOMPARE(shell::WidthTwips(dialog.get()), 8685);
        QCOMPARE(shell::HeightTwips(dialog.get()), 4905);
        QVERIFY(!(dialog->windowFlags() & Qt::WindowCloseButtonHint));
        for (const print::DialogControl& row : print::CaseDescriptionLayout().controls) {
            auto* widget = dialog->findChild<QWidget*>(qs(std::string(row.name)));
            QVERIFY2(widget != nullptr, row.name.data());
            QCOMPARE(shell::LeftTwips(widget), row.left);
            QCOMPARE(shell::TopTwips(widget), row.top);
            QCOMPARE(shell::WidthTwips(widget), row.width);
            QCOMPARE(shell::HeightTwips(widget), row.height);
        }
        QCOMPARE(c().CommentsOK[0]->text(), QStringLiteral("&OK"));
        QCOMPARE(c().CommentsOK[1]->text(), QStringLiteral("&Cancel"));
        QCOMPARE(c().Label1[0]->text(), QStringLiteral("Line 1"));
        QCOMPARE(c().Label1[0]->alignment() & Qt::AlignRight, Qt::AlignRight);
        QVERIFY(c().Label1[0]->font().bold());
        QCOMPARE(c().Label1[0]->font().pointSizeF(), 9.75);
        QCOMPARE(shell::ForeColor(c().Label2), 0x00800000);
        QCOMPARE(c().RefLine1->maxLength(), 75);
        // Moving forward: line 1, line 2, OK, Cancel.
        QCOMPARE(c().RefLine1->nextInFocusChain(), static_cast<QWidget*>(c().RefLine2));
        QCOMPARE(c().RefLine2->nextInFocusChain(), static_cast<QWidget*>(c().CommentsOK[0]));
        QCOMPARE(c().CommentsOK[0]->nextInFocusChain(), static_cast<QWidget*>(c().CommentsOK[1]));
        dialog->close();
        Pump();
        QVERIFY(dialog->isVisible());
    }
};

QTEST_MAIN(FrmCommentTest)
#include "frm_comment_test.moc"
