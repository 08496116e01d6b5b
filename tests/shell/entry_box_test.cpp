// The calculator screens' entry box: typed characters through the key filter, Alt with a key,
// which types nothing, and text that arrives whole (pasted from the clipboard or its menu,
// dropped, committed by an input method) going through the same filter as typing.
#include "shell/entry_box.h"

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDropEvent>
#include <QInputMethodEvent>
#include <QMenu>
#include <QMimeData>
#include <QtTest>

#include <memory>
#include <tuple>

using ravelle::shell::EntryBox;

namespace {

// A count box: digits pass, everything else is swallowed.
bool digitsOnly(int& KeyAscii, int) {
    if (KeyAscii != 8 && (KeyAscii < '0' || KeyAscii > '9')) {
        KeyAscii = 0;
        return true;
    }
    return false;
}

// The ways text arrives in a box other than key by key.
enum class Arrival { CtrlV, ShiftInsert, MenuPaste, Drop, InputMethod };

} // namespace

Q_DECLARE_METATYPE(Arrival)

class EntryBoxTest : public QObject {
    Q_OBJECT

private slots:
    void altWithAKeyTypesNothing_data();
    void altWithAKeyTypesNothing();
    void arrivingTextKeepsOnlyWhatCouldBeTyped_data();
    void arrivingTextKeepsOnlyWhatCouldBeTyped();
    void droppedTextPartlyLeftOutIsCopiedNotMoved();

private:
    static std::unique_ptr<EntryBox> shownBox(int typingLimit);
    static void arrive(EntryBox& box, Arrival arrival, const QString& text);
};

std::unique_ptr<EntryBox> EntryBoxTest::shownBox(int typingLimit) {
    auto box = std::make_unique<EntryBox>(1, typingLimit, &digitsOnly);
    box->show();
    box->activateWindow();
    if (!QTest::qWaitForWindowActive(box.get())) {
        qWarning("the entry box did not become active");
    }
    return box;
}

void EntryBoxTest::arrive(EntryBox& box, Arrival arrival, const QString& text) {
    switch (arrival) {
    case Arrival::CtrlV:
        QApplication::clipboard()->setText(text);
        QTest::keyClick(&box, Qt::Key_V, Qt::ControlModifier);
        return;
    case Arrival::ShiftInsert:
        QApplication::clipboard()->setText(text);
        QTest::keyClick(&box, Qt::Key_Insert, Qt::ShiftModifier);
        return;
    case Arrival::MenuPaste: {
        QApplication::clipboard()->setText(text);
        QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(2, 2),
                                box.mapToGlobal(QPoint(2, 2)));
        QApplication::sendEvent(&box, &event);
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        QVERIFY(menu != nullptr);
        QAction* paste = nullptr;
        for (QAction* action : menu->actions()) {
            if (action->text().startsWith(QStringLiteral("&Paste"))) {
                paste = action;
            }
        }
        QVERIFY(paste != nullptr);
        paste->trigger();
        menu->close();
        return;
    }
    case Arrival::Drop: {
        QMimeData data;
        data.setText(text);
        const QPointF end(box.width() - 2, box.height() / 2.0);
        QDragEnterEvent enter(end.toPoint(), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(&box, &enter);
        QDropEvent drop(end, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(&box, &drop);
        return;
    }
    case Arrival::InputMethod: {
        QInputMethodEvent event;
        event.setCommitString(text);
        QApplication::sendEvent(&box, &event);
        return;
    }
    }
}

void EntryBoxTest::altWithAKeyTypesNothing_data() {
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("typedAlone");
    QTest::newRow("letter the filter swallows") << int(Qt::Key_Q) << "";
    QTest::newRow("digit the filter lets through") << int(Qt::Key_7) << "7";
}

void EntryBoxTest::altWithAKeyTypesNothing() {
    QFETCH(int, key);
    QFETCH(QString, typedAlone);
    const std::unique_ptr<EntryBox> box = shownBox(13);
    QTest::keyClick(box->windowHandle(), Qt::Key(key), Qt::AltModifier);
    QCOMPARE(box->text(), QString());
    QTest::keyClick(box->windowHandle(), Qt::Key(key));
    QCOMPARE(box->text(), typedAlone);
}

void EntryBoxTest::arrivingTextKeepsOnlyWhatCouldBeTyped_data() {
    QTest::addColumn<Arrival>("arrival");
    QTest::addColumn<QString>("before"); // the box's text, the cursor at its end
    QTest::addColumn<bool>("selected");  // all of it selected, as entering a field leaves it
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("after");

    const auto row = [](const char* name, Arrival arrival, const char* before, bool selected,
                        const char* text, const char* after) {
        QTest::newRow(name) << arrival << QString::fromUtf8(before) << selected
                            << QString::fromUtf8(text) << QString::fromUtf8(after);
    };
    row("Ctrl+V, a decimal point", Arrival::CtrlV, "", false, "12.5", "125");
    row("Ctrl+V, an exponent", Arrival::CtrlV, "", false, "1e5", "15");
    row("Ctrl+V, a line break", Arrival::CtrlV, "", false, "42\r\n", "42");
    row("Ctrl+V, beyond the limit", Arrival::CtrlV, "1", false, "2x3456", "1234");
    row("Ctrl+V over a selection", Arrival::CtrlV, "12", true, "3.4", "34");
    // Typing letters over a selection changes nothing; pasting them does not either.
    row("Ctrl+V, letters over a selection", Arrival::CtrlV, "12", true, "abc", "12");
    row("Shift+Insert", Arrival::ShiftInsert, "", false, "4-2", "42");
    row("the menu's Paste", Arrival::MenuPaste, "", false, "-7 days", "7");
    row("a drop at the end", Arrival::Drop, "9", false, "$1.5", "915");
    row("a drop of letters", Arrival::Drop, "9", false, "x", "9");
    row("an input method", Arrival::InputMethod, "", false, "\u0663x3", "3");
}

void EntryBoxTest::arrivingTextKeepsOnlyWhatCouldBeTyped() {
    QFETCH(Arrival, arrival);
    QFETCH(QString, before);
    QFETCH(bool, selected);
    QFETCH(QString, text);
    QFETCH(QString, after);
    const std::unique_ptr<EntryBox> box = shownBox(4);
    QTest::keyClicks(box.get(), before);
    if (selected) {
        box->selectAll();
    }
    arrive(*box, arrival, text);
    QCOMPARE(box->text(), after);
}

// A move would take all of the text from the window it came from while only part of it went
// in: such a drop is a copy. Text that goes in whole may still be moved.
void EntryBoxTest::droppedTextPartlyLeftOutIsCopiedNotMoved() {
    const std::unique_ptr<EntryBox> box = shownBox(4);
    for (const auto& [text, after, action] :
         {std::tuple{QStringLiteral("5 days"), QStringLiteral("5"), Qt::CopyAction},
          std::tuple{QStringLiteral("6"), QStringLiteral("56"), Qt::MoveAction}}) {
        QMimeData data;
        data.setText(text);
        const QPoint end(box->width() - 2, box->height() / 2);
        // Shift proposes a move.
        QDragEnterEvent enter(end, Qt::CopyAction | Qt::MoveAction, &data, Qt::LeftButton,
                              Qt::ShiftModifier);
        QApplication::sendEvent(box.get(), &enter);
        QDropEvent drop(end, Qt::CopyAction | Qt::MoveAction, &data, Qt::LeftButton,
                        Qt::ShiftModifier);
        QCOMPARE(drop.proposedAction(), Qt::MoveAction);
        QApplication::sendEvent(box.get(), &drop);
        QCOMPARE(box->text(), after);
        QVERIFY(drop.isAccepted());
        QCOMPARE(drop.dropAction(), action);
    }
}

QTEST_MAIN(EntryBoxTest)
#include "entry_box_test.moc"
