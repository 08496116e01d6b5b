// The Qt toolkit layer: real message boxes by style, twips geometry, colours, focus moves,
// synthetic keys and pointers.
#include "common/failure.h"
#include "shell/toolkit.h"
#include "shell/widget_properties.h"

#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>
#include <QtTest>

using namespace ravelle::shell;

class ToolkitTest : public QObject {
    Q_OBJECT

private slots:
    void realMessageBoxFollowsItsStyle_data();
    void realMessageBoxFollowsItsStyle();
    void twipsGeometry();
    void colourNumbers_data();
    void colourNumbers();
    void systemColoursFollowThePalette();
    void invalidColoursFail();
    void sendKeysMovesTheFocus();
    void altLetterPressesTheMnemonicButton();
    void unknownKeysFail();
    void pointers();
};

void ToolkitTest::realMessageBoxFollowsItsStyle_data() {
    QTest::addColumn<int>("style");
    QTest::addColumn<QString>("title");
    QTest::addColumn<int>("icon");
    QTest::addColumn<QList<int>>("buttons");
    QTest::addColumn<int>("defaultButton");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("expected");

    QTest::newRow("0 OK, Enter") << 0 << "" << int(QMessageBox::NoIcon)
                                 << QList<int>{QMessageBox::Ok} << int(QMessageBox::Ok)
                                 << int(Qt::Key_Return) << 1;
    QTest::newRow("0 OK, Esc") << 0 << "" << int(QMessageBox::NoIcon) << QList<int>{QMessageBox::Ok}
                               << int(QMessageBox::Ok) << int(Qt::Key_Escape) << 1;
    QTest::newRow("16 critical") << 16 << "Sorry, but ..." << int(QMessageBox::Critical)
                                 << QList<int>{QMessageBox::Ok} << int(QMessageBox::Ok)
                                 << int(Qt::Key_Return) << 1;
    QTest::newRow("64 information")
        << 64 << "" << int(QMessageBox::Information) << QList<int>{QMessageBox::Ok}
        << int(QMessageBox::Ok) << int(Qt::Key_Return) << 1;
    QTest::newRow("257 Enter gives Cancel")
        << 257 << "" << int(QMessageBox::NoIcon) << QList<int>{QMessageBox::Ok, QMessageBox::Cancel}
        << int(QMessageBox::Cancel) << int(Qt::Key_Return) << 2;
    QTest::newRow("257 Esc gives Cancel")
        << 257 << "" << int(QMessageBox::NoIcon) << QList<int>{QMessageBox::Ok, QMessageBox::Cancel}
        << int(QMessageBox::Cancel) << int(Qt::Key_Escape) << 2;
    QTest::newRow("20 Enter gives Yes")
        << 20 << "Program may already be running" << int(QMessageBox::Critical)
        << QList<int>{QMessageBox::Yes, QMessageBox::No} << int(QMessageBox::Yes)
        << int(Qt::Key_Return) << 6;
    QTest::newRow("20 Esc gives No")
        << 20 << "" << int(QMessageBox::Critical) << QList<int>{QMessageBox::Yes, QMessageBox::No}
        << int(QMessageBox::Yes) << int(Qt::Key_Escape) << 7;
    QTest::newRow("308 Enter gives No")
        << 308 << "" << int(QMessageBox::Warning) << QList<int>{QMessageBox::Yes, QMessageBox::No}
        << int(QMessageBox::No) << int(Qt::Key_Return) << 7;
    QTest::newRow("3 Esc gives Cancel")
        << 3 << "" << int(QMessageBox::NoIcon)
        << QList<int>{QMessageBox::Yes, QMessageBox::No, QMessageBox::Cancel}
        << int(QMessageBox::Yes) << int(Qt::Key_Escape) << 2;
}

void ToolkitTest::realMessageBoxFollowsItsStyle() {
    QFETCH(int, style);
    QFETCH(QString, title);
    QFETCH(int, icon);
    QFETCH(QList<int>, buttons);
    QFETCH(int, defaultButton);
    QFETCH(int, key);
    QFETCH(int, expected);

    QString seenTitle;
    QString seenText;
    int seenIcon = -1;
    QList<int> seenButtons;
    int seenDefault = -1;
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        QVERIFY(box != nullptr);
        seenTitle = box->windowTitle();
        seenText = box->text();
        seenIcon = box->icon();
        for (QAbstractButton* button : box->buttons()) {
            seenButtons << int(box->standardButton(button));
        }
        seenDefault = int(box->standardButton(box->defaultButton()));
        QTest::keyClick(box, Qt::Key(key));
    });
    QtMessageBoxResponder responder;
    const int answer = responder.answer(
        {.text = "Line one\rLine two\r\n\r\nLast", .style = style, .title = title.toStdString()});

    QCOMPARE(answer, expected);
    QCOMPARE(seenTitle, title.isEmpty() ? QString("Ravelle") : title);
    QCOMPARE(seenText, QString("Line one\nLine two\n\nLast"));
    QCOMPARE(seenIcon, icon);
    std::sort(seenButtons.begin(), seenButtons.end());
    std::sort(buttons.begin(), buttons.end());
    QCOMPARE(seenButtons, buttons);
    QCOMPARE(seenDefault, defaultButton);
}

void ToolkitTest::twipsGeometry() {
    QWidget window;
    SetGeometryTwips(&window, 300, 150, 9600, 7200);
    QCOMPARE(window.size(), QSize(640, 480));
    QCOMPARE(window.pos(), QPoint(20, 10));
    QCOMPARE(TopTwips(&window), 150);
    QCOMPARE(LeftTwips(&window), 300);
    QCOMPARE(WidthTwips(&window), 9600);
    QCOMPARE(HeightTwips(&window), 7200);

    QPushButton button(&window);
    SetGeometryTwips(&button, 120, 1200, 2415, 375);
    QCOMPARE(button.geometry(), QRect(8, 80, 161, 25));
    // 2415 twips are 161 pixels exactly; 7 twips round to 0 pixels, 8 to 1.
    SetGeometryTwips(&button, 7, 8, 22, 23);
    QCOMPARE(button.geometry(), QRect(0, 1, 1, 2));
}

void ToolkitTest::colourNumbers_data() {
    QTest::addColumn<int>("number");
    QTest::addColumn<QColor>("colour");
    QTest::newRow("light yellow") << 12648447 << QColor(0xFF, 0xFF, 0xC0);
    QTest::newRow("light blue") << 16777088 << QColor(0x80, 0xFF, 0xFF);
    QTest::newRow("light green") << 15269590 << QColor(0xD6, 0xFE, 0xE8);
    QTest::newRow("dark blue text") << 0x00800000 << QColor(0, 0, 0x80);
    QTest::newRow("black") << 0 << QColor(0, 0, 0);
}

void ToolkitTest::colourNumbers() {
    QFETCH(int, number);
    QFETCH(QColor, colour);
    QCOMPARE(ColorFromVb(number), colour);
    QCOMPARE(VbFromColor(colour), number);

    QWidget window;
    SetBackColor(&window, number);
    QCOMPARE(BackColor(&window), number);
    QVERIFY(window.autoFillBackground());
}

void ToolkitTest::systemColoursFollowThePalette() {
    const QPalette palette = QApplication::palette();
    QCOMPARE(ColorFromVb(static_cast<std::int32_t>(0x80000005u)), palette.color(QPalette::Base));
    QCOMPARE(ColorFromVb(-2147483640), palette.color(QPalette::Text));
    QCOMPARE(ColorFromVb(static_cast<std::int32_t>(0x8000000Fu)), palette.color(QPalette::Button));
}

void ToolkitTest::invalidColoursFail() {
    for (std::uint32_t bad : {0x01000000u, 0x80000019u, 0xFFFFFFFFu, 0x80010005u}) {
        try {
            ColorFromVb(static_cast<std::int32_t>(bad));
            QFAIL(qPrintable(QString("no failure for %1").arg(bad, 0, 16)));
        } catch (const ravelle::Failure& failure) {
            QCOMPARE(failure.number(), 380);
        }
    }
}

void ToolkitTest::sendKeysMovesTheFocus() {
    QWidget window;
    auto* layout = new QVBoxLayout(&window);
    auto* first = new QLineEdit(&window);
    auto* disabled = new QLineEdit(&window);
    auto* hidden = new QLineEdit(&window);
    auto* last = new QPushButton("OK", &window);
    for (QWidget* widget : {static_cast<QWidget*>(first), static_cast<QWidget*>(disabled),
                            static_cast<QWidget*>(hidden), static_cast<QWidget*>(last)}) {
        layout->addWidget(widget);
    }
    disabled->setEnabled(false);
    hidden->hide();
    last->setFocusPolicy(Qt::StrongFocus);
    window.show();
    QApplication::setActiveWindow(&window);
    QVERIFY(QTest::qWaitForWindowActive(&window));
    first->setFocus();
    QCOMPARE(QApplication::focusWidget(), first);

    SendKeys("{TAB}");
    QCOMPARE(QApplication::focusWidget(), first); // delivered by the event pump, not at once
    PumpEvents();
    QCOMPARE(QApplication::focusWidget(), last);
    SendKeys("{TAB}"); // wraps round
    PumpEvents();
    QCOMPARE(QApplication::focusWidget(), first);
    SendKeys("+{TAB}");
    PumpEvents();
    QCOMPARE(QApplication::focusWidget(), last);
    QVERIFY(MoveFocus(false));
    QCOMPARE(QApplication::focusWidget(), first);
    QVERIFY(IsTextBox(first));
    QVERIFY(!IsTextBox(last));
}

void ToolkitTest::altLetterPressesTheMnemonicButton() {
    QWidget window;
    auto* layout = new QVBoxLayout(&window);
    auto* other = new QPushButton("&Re-calculate", &window);
    auto* help = new QPushButton("&Help", &window);
    layout->addWidget(other);
    layout->addWidget(help);
    window.show();
    QApplication::setActiveWindow(&window);
    QVERIFY(QTest::qWaitForWindowActive(&window));
    QSignalSpy helpClicks(help, &QPushButton::clicked);
    QSignalSpy otherClicks(other, &QPushButton::clicked);

    SendKeys("%(H)");
    PumpEvents();
    QCOMPARE(helpClicks.count(), 1);
    QCOMPARE(otherClicks.count(), 0);
    help->setEnabled(false);
    QVERIFY(!PressMnemonic(&window, 'H'));
    QVERIFY(PressMnemonic(&window, 'r'));
    QCOMPARE(otherClicks.count(), 1);
}

void ToolkitTest::unknownKeysFail() {
    for (const char* keys : {"{ENTER}", "%H", "TAB", ""}) {
        try {
            SendKeys(keys);
            QFAIL(keys);
        } catch (const ravelle::Failure& failure) {
            QCOMPARE(failure.number(), 5);
        }
    }
}

void ToolkitTest::pointers() {
    QWidget window;
    QCOMPARE(MousePointer(&window), 0);
    SetMousePointer(&window, pointer::kHourglass);
    QCOMPARE(window.cursor().shape(), Qt::WaitCursor);
    QCOMPARE(MousePointer(&window), 11);
    SetMousePointer(&window, pointer::kIBeam);
    QCOMPARE(window.cursor().shape(), Qt::IBeamCursor);
    SetMousePointer(&window, pointer::kArrow);
    QCOMPARE(window.cursor().shape(), Qt::ArrowCursor);
    QCOMPARE(MousePointer(&window), 1);
    try {
        SetMousePointer(&window, 2);
        QFAIL("pointer 2 accepted");
    } catch (const ravelle::Failure& failure) {
        QCOMPARE(failure.number(), 380);
    }
}

QTEST_MAIN(ToolkitTest)
#include "toolkit_test.moc"
