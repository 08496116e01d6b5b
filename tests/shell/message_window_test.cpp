// The message window: each message's caption, heading and text in the right control and size,
// the narrowed layout, closing by OK, Enter and Esc with MessageNumber back to 0, and its place.
#include "shell/message_texts.h"
#include "shell/message_window.h"
#include "shell/widget_properties.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QtTest>

using namespace ravelle::shell;

namespace {

template <typename T> T* Child(QWidget* window, const char* name) {
    return window->findChild<T*>(name);
}

void FlushDeletes() {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace

class MessageWindowTest : public QObject {
    Q_OBJECT

private slots:
    void cleanup();
    void eachMessageFillsTheWindow_data();
    void eachMessageFillsTheWindow();
    void closingSetsMessageNumberBackToZero_data();
    void closingSetsMessageNumberBackToZero();
    void message101OpensAtTheTopOfTheTilScreenAndStaysOpen();
    void aModalMessageWhile101IsOpenReplacesIt();
    void catalogueTexts();
};

void MessageWindowTest::cleanup() {
    UnloadMessages();
    FlushDeletes();
    MessageNumber = 0;
}

void MessageWindowTest::eachMessageFillsTheWindow_data() {
    QTest::addColumn<int>("number");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<bool>("scrolling");
    QTest::addColumn<double>("fontSize");
    QTest::newRow("101") << 101 << "PERMISSIBLE INACCURACIES And VARIATIONS" << true << 9.0;
    QTest::newRow("103") << 103 << "Dates" << false << 9.0;
    QTest::newRow("104") << 104 << "Multiple Irregular Payments" << false << 10.0;
    QTest::newRow("121") << 121 << "Ravelle Multi-Payment APR" << false << 9.0;
}

void MessageWindowTest::eachMessageFillsTheWindow() {
    QFETCH(int, number);
    QFETCH(QString, caption);
    QFETCH(bool, scrolling);
    QFETCH(double, fontSize);

    ShowMessage(number, MessageShow::Modeless);
    frmMessages* window = LoadedMessages();
    QVERIFY(window != nullptr);
    QCOMPARE(window->objectName(), QString("frmMessages"));
    QCOMPARE(window->windowTitle(), caption);
    QCOMPARE(Child<QLabel>(window, "Label1(1)")->text(), caption);
    const QString text = DisplayText(MessageTextFor(number)->body);
    auto* label = Child<QLabel>(window, "Label1(0)");
    auto* box = Child<QPlainTextEdit>(window, "HelpBox");
    if (scrolling) {
        QVERIFY(!label->isVisible());
        QVERIFY(label->text().isEmpty());
        QVERIFY(box->isVisible());
        QVERIFY(box->isReadOnly());
        QCOMPARE(box->toPlainText(), text);
        QCOMPARE(box->font().pointSizeF(), fontSize);
    } else {
        QVERIFY(label->isVisible());
        QVERIFY(!box->isVisible());
        QCOMPARE(label->text(), text);
        QCOMPARE(label->font().pointSizeF(), fontSize);
    }
    // The narrowed layout every catalogue message gets, at top 240, left 240.
    QCOMPARE(WidthTwips(window), 7215);
    QCOMPARE(WidthTwips(label), 6315);
    QCOMPARE(WidthTwips(Child<QWidget>(window, "Frame1")), 6615);
    QCOMPARE(LeftTwips(Child<QPushButton>(window, "OkButton")), 5310);
    QCOMPARE(LeftTwips(box), 480);
    QCOMPARE(window->pos(), QPoint(16, 16));
    QCOMPARE(BackColor(window), 0x00FFFFFF);
}

void MessageWindowTest::closingSetsMessageNumberBackToZero_data() {
    QTest::addColumn<QString>("how");
    QTest::newRow("Enter") << "Enter";
    QTest::newRow("Esc") << "Esc";
    QTest::newRow("OK button") << "OK";
}

void MessageWindowTest::closingSetsMessageNumberBackToZero() {
    QFETCH(QString, how);
    ShowMessage(103, MessageShow::Modeless);
    QPointer<frmMessages> window = LoadedMessages();
    QVERIFY(window);
    QCOMPARE(int(MessageNumber), 103);
    if (how == "Enter") {
        QTest::keyClick(window, Qt::Key_Return);
    } else if (how == "Esc") {
        QTest::keyClick(window, Qt::Key_Escape);
    } else {
        QTest::mouseClick(Child<QPushButton>(window, "OkButton"), Qt::LeftButton);
    }
    QCOMPARE(int(MessageNumber), 0);
    QVERIFY(LoadedMessages() == nullptr);
    FlushDeletes();
    QVERIFY(window.isNull());
}

void MessageWindowTest::message101OpensAtTheTopOfTheTilScreenAndStaysOpen() {
    QWidget tilScreen;
    SetGeometryTwips(&tilScreen, 1500, 1200, 9600, 7200);
    tilScreen.show();
    ShowMessage(101, MessageShow::Modeless, &tilScreen);
    frmMessages* window = LoadedMessages();
    QVERIFY(window != nullptr);
    QCOMPARE(window->y(), tilScreen.y());
    QCOMPARE(window->x(), 16);
    QVERIFY(!window->isModal());
    // Asking for 101 again brings the same window to the front.
    ShowMessage(101, MessageShow::Modeless, &tilScreen);
    QCOMPARE(LoadedMessages(), window);
    QCOMPARE(int(MessageNumber), 101);
}

void MessageWindowTest::aModalMessageWhile101IsOpenReplacesIt() {
    ShowMessage(101, MessageShow::Modeless);
    QPointer<frmMessages> first = LoadedMessages();
    int shown = -1;
    QTimer::singleShot(0, [&] {
        frmMessages* window = LoadedMessages();
        shown = window != nullptr ? window->loadedNumber() : -1;
        if (window != nullptr) {
            QTest::keyClick(window, Qt::Key_Escape);
        }
    });
    ShowMessage(103, MessageShow::Modal);
    QCOMPARE(shown, 103);
    QVERIFY(first.isNull() || !first->isVisible());
    QCOMPARE(int(MessageNumber), 0);
    QVERIFY(LoadedMessages() == nullptr);
}

void MessageWindowTest::catalogueTexts() {
    QVERIFY(!MessageTextFor(102).has_value());
    const MessageText m101 = *MessageTextFor(101);
    // Caption, a blank line, an opening paragraph beginning with a blank, five sections.
    QVERIFY(m101.body.rfind("PERMISSIBLE INACCURACIES And VARIATIONS\r\n\r\n ", 0) == 0);
    for (const char* heading :
         {"\r\n\r\nCalculation method.\r\n", "\r\n\r\nGeneral tolerance rules.\r\n",
          "\r\n\r\nIrregularities that the creditor may disregard.\r\n",
          "\r\n\r\nSpecial exceptions.\r\n", "\r\n\r\nFinance charge.\r\n"}) {
        QVERIFY2(m101.body.find(heading) != std::string::npos, heading);
    }
    QVERIFY(m101.body.size() > 2 && m101.body.substr(m101.body.size() - 2) == "\r\n");
    QVERIFY(m101.body.substr(m101.body.size() - 4) != "\r\n\r\n");

    const MessageText m104 = *MessageTextFor(104);
    QVERIFY(m104.body.rfind("This screen calculates the annual percentage rate of a closed-end "
                            "credit transaction with any advances and payments on any dates",
                            0) == 0);
    int paragraphs = 1;
    for (std::size_t at = m104.body.find("\r\n\r\n"); at != std::string::npos;
         at = m104.body.find("\r\n\r\n", at + 4)) {
        ++paragraphs;
    }
    QCOMPARE(paragraphs, 4);

    const std::string m103 = MessageTextFor(103)->body;
    QVERIFY(m103.rfind("This program uses dates in several ways:\r\n\r\nIt may print \"today's\" "
                       "date",
                       0) == 0);
    QVERIFY(m103.find("\"7 1\" will get you \"JUL-01-02\".  Try it.\r\n\r\n") != std::string::npos);
    QVERIFY(m103.find("1 16 99    1/16/99    1-16-99    1 16\r\n") != std::string::npos);
}

QTEST_MAIN(MessageWindowTest)
#include "message_window_test.moc"
