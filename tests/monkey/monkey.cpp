// The seeded monkey.
#include "monkey.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDialog>
#include <QEventLoop>
#include <QLineEdit>
#include <QListWidget>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QTimer>
#include <QtTest>

#include <algorithm>
#include <cstdlib>

namespace ravelle::testing {
namespace {

// Keys a user presses besides typing characters.
constexpr Qt::Key kControlKeys[] = {
    Qt::Key_Tab,    Qt::Key_Backtab, Qt::Key_Return,    Qt::Key_Enter, Qt::Key_Escape,
    Qt::Key_Up,     Qt::Key_Down,    Qt::Key_Left,      Qt::Key_Right, Qt::Key_Home,
    Qt::Key_End,    Qt::Key_Delete,  Qt::Key_Backspace, Qt::Key_Space, Qt::Key_F1,
    Qt::Key_PageUp, Qt::Key_PageDown};

// Characters typed one by one: what the fields take and what they must refuse.
const QString kTypedCharacters =
    QStringLiteral("0123456789012345678901234567890123456789$$++,,..--//  aAzZjJnN:;e%&*()\"'\\é€");

// Ctrl shortcuts of the line edits and the screens' menus.
constexpr Qt::Key kShortcutKeys[] = {Qt::Key_A, Qt::Key_C, Qt::Key_V, Qt::Key_X,
                                     Qt::Key_Z, Qt::Key_N, Qt::Key_P, Qt::Key_Y};

// Texts pasted whole or typed key by key.
const QStringList kTexts = {
    "1000",
    "10,000.00",
    "$1,234.567",
    "888.49",
    "0",
    "12",
    "1",
    "999",
    "1000",
    "45",
    "-5",
    "1e5",
    "12.5",
    "1.2.3",
    "abc",
    " 12 ",
    "",
    "   ",
    "1/16/99",
    "January 16, 1999",
    "2/30/99",
    "1 16",
    "16-Jan-70",
    "1999-01-16",
    "7",
    "9",
    "0.005",
    "99999999999999999999",
    "1,,0",
    "+.5",
    "Smith v. Jones, Case No. 2002-17",
};

// A click as a mouse makes it, press and release (and for a double click a second press and
// release), each sent only while the widget is still there: a press may run code that closes it.
void clickAt(QWidget* widget, QPoint at, bool twice = false) {
    QPointer<QWidget> target(widget);
    QTest::mousePress(target.data(), Qt::LeftButton, {}, at);
    if (!target.isNull()) {
        QTest::mouseRelease(target.data(), Qt::LeftButton, {}, at);
    }
    if (twice && !target.isNull()) {
        QTest::mouseDClick(target.data(), Qt::LeftButton, {}, at);
        if (!target.isNull()) {
            QTest::mouseRelease(target.data(), Qt::LeftButton, {}, at);
        }
    }
}

// The text a keyboard sends with a key that types no character of its own.
QString TextOfKey(Qt::Key key) {
    switch (key) {
    case Qt::Key_Tab:
        return QStringLiteral("\t");
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return QStringLiteral("\r");
    case Qt::Key_Escape:
        return QStringLiteral("\x1b");
    case Qt::Key_Backspace:
        return QStringLiteral("\b");
    case Qt::Key_Delete:
        return QStringLiteral("\x7f");
    case Qt::Key_Space:
        return QStringLiteral(" ");
    default:
        return {};
    }
}

// One keystroke as a keyboard sends it: the modifier keys pressed first and released last, and
// each event delivered to whatever has the focus at that moment (`fallback`, the played window,
// when nothing has it). Code run by one event may move the focus; the next event follows it.
void Keystroke(QWidget* fallback, Qt::Key key, Qt::KeyboardModifiers modifiers,
               const QString& text) {
    QPointer<QWidget> window(fallback);
    auto target = [&window]() -> QWidget* {
        QWidget* focus = QApplication::focusWidget();
        return focus != nullptr ? focus : window.data();
    };
    constexpr std::pair<Qt::KeyboardModifier, Qt::Key> kModifierKeys[] = {
        {Qt::ControlModifier, Qt::Key_Control}, {Qt::AltModifier, Qt::Key_Alt}};
    Qt::KeyboardModifiers held;
    for (const auto& [modifier, modifierKey] : kModifierKeys) {
        if (modifiers & modifier) {
            held |= modifier;
            if (QWidget* to = target()) {
                QTest::sendKeyEvent(QTest::Press, to, modifierKey, QString(), held);
            }
        }
    }
    if (QWidget* to = target()) {
        QTest::sendKeyEvent(QTest::Press, to, key, text, modifiers);
    }
    if (QWidget* to = target()) {
        QTest::sendKeyEvent(QTest::Release, to, key, text, modifiers);
    }
    for (auto it = std::rbegin(kModifierKeys); it != std::rend(kModifierKeys); ++it) {
        if (modifiers & it->first) {
            held &= ~it->first;
            if (QWidget* to = target()) {
                QTest::sendKeyEvent(QTest::Release, to, it->second, QString(), held);
            }
        }
    }
}

bool isTextBox(const QWidget* widget) {
    return qobject_cast<const QLineEdit*>(widget) != nullptr;
}

} // namespace

MonkeyRun MonkeyRunFromEnvironment(int defaultEvents) {
    MonkeyRun run;
    run.events = defaultEvents;
    if (const char* seed = std::getenv("RAVELLE_MONKEY_SEED"); seed != nullptr && *seed != '\0') {
        run.seed = static_cast<std::uint32_t>(std::strtoul(seed, nullptr, 10));
    }
    if (const char* events = std::getenv("RAVELLE_MONKEY_EVENTS");
        events != nullptr && *events != '\0') {
        run.events = std::max(1, std::atoi(events));
    }
    return run;
}

QList<QWidget*> ReachableWidgets(QWidget* root) {
    QList<QWidget*> widgets;
    if (root == nullptr || !root->isVisible() || !root->isEnabled()) {
        return widgets;
    }
    widgets << root;
    for (QWidget* child : root->findChildren<QWidget*>()) {
        if (child->isVisible() && child->isEnabled() && child->window() == root->window() &&
            child->width() > 0 && child->height() > 0) {
            widgets << child;
        }
    }
    return widgets;
}

QWidget* PlayedWindow(QWidget* fallback) {
    if (QWidget* popup = QApplication::activePopupWidget()) {
        return popup;
    }
    if (QWidget* modal = QApplication::activeModalWidget()) {
        return modal;
    }
    if (QWidget* active = QApplication::activeWindow()) {
        return active;
    }
    return fallback;
}

Monkey::Monkey(MonkeyRun run) : run_(run), random_(run.seed) {
    boxes.respondWith([this](const shell::MessageBoxRequest& request) {
        ++boxesAnswered_;
        const std::vector<int> buttons = shell::ResultsOf(request.style);
        const int answer =
            buttons[static_cast<std::size_t>(below(static_cast<int>(buttons.size())))];
        note(QStringLiteral("box \"%1\" answered %2")
                 .arg(QString::fromStdString(request.text).left(40))
                 .arg(answer));
        return answer;
    });
}

QStringList Monkey::failuresExcept(const QStringList& known) const {
    QStringList others;
    for (const QString& failure : failures_) {
        if (std::none_of(known.begin(), known.end(),
                         [&](const QString& text) { return failure.contains(text); })) {
            others << failure;
        }
    }
    return others;
}

void Monkey::reportFailures() const {
    for (const QString& failure : failures_) {
        qWarning("monkey: %s", qPrintable(failure));
    }
}

QString Monkey::summary() const {
    return QStringLiteral("seed %1: keys %2, clicks %3, pastes %4, focus moves %5, menus %6, "
                          "window turns %9, idle %7; %8 message boxes answered")
        .arg(run_.seed)
        .arg(keys_)
        .arg(clicks_)
        .arg(pastes_)
        .arg(focusMoves_)
        .arg(menuChoices_)
        .arg(idle_)
        .arg(boxesAnswered_)
        .arg(turns_);
}

int Monkey::below(int count) {
    return count <= 1 ? 0 : std::uniform_int_distribution<int>(0, count - 1)(random_);
}

QString Monkey::randomText() {
    switch (below(4)) {
    case 0: {
        QString text;
        const int length = below(16);
        for (int i = 0; i < length; ++i) {
            text += kTypedCharacters[below(static_cast<int>(kTypedCharacters.size()))];
        }
        return text;
    }
    case 1:
        return kTexts[below(static_cast<int>(kTexts.size()))] +
               kTexts[below(static_cast<int>(kTexts.size()))];
    default:
        return kTexts[below(static_cast<int>(kTexts.size()))];
    }
}

void Monkey::note(const QString& action) {
    static const bool trace = qEnvironmentVariableIsSet("RAVELLE_MONKEY_TRACE");
    if (trace) {
        qInfo("monkey %d: %s", played_, qPrintable(action));
    }
    recent_ << action;
    if (recent_.size() > 25) {
        recent_.removeFirst();
    }
}

void Monkey::play(const Check& check, const std::function<void()>& keepGoing) {
    check_ = check;
    keepGoing_ = keepGoing;
    finished_ = false;
    QEventLoop loop;
    finishedLoop_ = &loop;
    QTimer::singleShot(0, &timers_, [this] { step(); });
    // Generous: the actions run in seconds; a run that does not end is itself a failure.
    QTimer::singleShot(600000, &loop, &QEventLoop::quit);
    loop.exec();
    finishedLoop_ = nullptr;
    if (!finished_) {
        finished_ = true;
        failures_ << QStringLiteral("the monkey's run did not end (seed %1)").arg(run_.seed);
    }
}

// One step: at the outermost level, where no action of the monkey is still running, the posted
// work of the last action is done first and the check runs; then one action, and the next step
// through the event loop. An action that opens a modal window or pumps events (a calculation)
// meets the next steps inside that loop: they act, but do not check the half-done state.
void Monkey::step() {
    if (finished_) {
        return;
    }
    const bool outermost = depth_ == 0;
    if (outermost) {
        for (int round = 0; round < 5; ++round) {
            QCoreApplication::sendPostedEvents();
        }
        QString why;
        if (played_ > 0 && check_ && !check_(why) && !reasons_.contains(why)) {
            // Each fault once; the run goes on, so that one fault does not hide the others.
            reasons_.insert(why);
            failures_ << QStringLiteral("after action %1 of seed %2: %3\nlast actions:\n  %4")
                             .arg(played_)
                             .arg(run_.seed)
                             .arg(why, recent_.join(QStringLiteral("\n  ")));
        }
    }
    if (played_ >= run_.events || failures_.size() >= kMaxFailures) {
        // Modal windows still open close; the action that opened them then returns, and the
        // outermost step ends the run.
        closeWhatIsOpen();
        if (outermost) {
            finished_ = true;
            finishedLoop_->quit();
        } else {
            // Once the actions below have returned, a step at the outermost level ends the run.
            QTimer::singleShot(0, &timers_, [this] { step(); });
        }
        return;
    }
    if (outermost && keepGoing_) {
        keepGoing_();
    }
    ++played_;
    // The next step is due before this action runs, so that a modal window or a calculation the
    // action starts meets it inside its own event loop.
    QTimer::singleShot(0, &timers_, [this] { step(); });
    ++depth_;
    act();
    --depth_;
}

void Monkey::act() {
    // Now and then the user turns to another window of the program (a modal window or an open
    // menu keeps the user where it is). Turning is the whole action, as a click on the window's
    // title would be: what comes next meets the window once it is active.
    QWidget* window = PlayedWindow(nullptr);
    const bool free = QApplication::activePopupWidget() == nullptr &&
                      QApplication::activeModalWidget() == nullptr;
    if (window == nullptr || (free && below(8) == 0)) {
        QList<QWidget*> windows;
        for (QWidget* top : QApplication::topLevelWidgets()) {
            if (top->isVisible() && top->isEnabled() &&
                (top->windowType() == Qt::Window || top->windowType() == Qt::Dialog)) {
                windows << top;
            }
        }
        if (windows.isEmpty()) {
            // Inside an action still running (a dialog's button that closes it and pumps
            // events), the window is gone until that action returns and keepGoing brings one
            // back: only a step with nothing running below it finds the program without a window.
            if (depth_ > 1) {
                note(QStringLiteral("no window while the last action ends"));
                return;
            }
            note(QStringLiteral("no window to play on"));
            ++idle_;
            return;
        }
        QWidget* chosen = windows[below(static_cast<int>(windows.size()))];
        note(QStringLiteral("turn to window %1").arg(chosen->objectName()));
        ++turns_;
        chosen->activateWindow();
        return;
    }
    const int kind = below(100);
    if (kind < 45) {
        ++keys_;
        pressKey(window);
    } else if (kind < 70) {
        ++clicks_;
        click(window);
    } else if (kind < 80) {
        ++pastes_;
        paste(window);
    } else if (kind < 92) {
        ++focusMoves_;
        moveFocus(window);
    } else {
        ++menuChoices_;
        chooseMenuItem(window);
    }
}

void Monkey::pressKey(QWidget* window) {
    const int kind = below(10);
    QWidget* focus = QApplication::focusWidget();
    const QString on = focus != nullptr ? focus->objectName() : window->objectName();
    if (kind < 5) {
        const QChar c = kTypedCharacters[below(static_cast<int>(kTypedCharacters.size()))];
        note(QStringLiteral("type '%1' on %2").arg(c).arg(on));
        // A character beyond ASCII comes as its text, as a keyboard layout or an input method
        // sends it.
        Keystroke(window, c.unicode() < 0x80 ? QTest::asciiToKey(c.toLatin1()) : Qt::Key_unknown,
                  Qt::NoModifier, QString(c));
    } else if (kind < 8) {
        const Qt::Key key = kControlKeys[below(static_cast<int>(std::size(kControlKeys)))];
        note(QStringLiteral("key %1 on %2").arg(int(key), 0, 16).arg(on));
        Keystroke(window, key, Qt::NoModifier, TextOfKey(key));
    } else if (kind < 9) {
        const Qt::Key key = kShortcutKeys[below(static_cast<int>(std::size(kShortcutKeys)))];
        if (key == Qt::Key_V && pasteAllowed_ && focus != nullptr && !pasteAllowed_(focus)) {
            note(QStringLiteral("Ctrl+V on %1 left out").arg(on));
            return;
        }
        note(QStringLiteral("Ctrl+%1 on %2").arg(QChar(key)).arg(on));
        Keystroke(window, key, Qt::ControlModifier, QString());
    } else {
        const char letter = static_cast<char>('a' + below(26));
        note(QStringLiteral("Alt+%1 on %2").arg(QChar(letter)).arg(on));
        Keystroke(window, QTest::asciiToKey(letter), Qt::AltModifier, QString(QChar(letter)));
    }
}

void Monkey::click(QWidget* within) {
    const QList<QWidget*> widgets = ReachableWidgets(within);
    if (widgets.isEmpty()) {
        return;
    }
    QWidget* target = widgets[below(static_cast<int>(widgets.size()))];
    // A list's rows are clicked on its viewport.
    if (auto* list = qobject_cast<QListWidget*>(target)) {
        target = list->viewport();
    }
    const QPoint at(below(target->width()), below(target->height()));
    const bool twice = below(10) == 0;
    note(QStringLiteral("%1 %2 at %3,%4")
             .arg(twice ? "double-click" : "click", target->objectName())
             .arg(at.x())
             .arg(at.y()));
    clickAt(target, at, twice);
}

void Monkey::paste(QWidget* within) {
    QList<QWidget*> boxes;
    for (QWidget* widget : ReachableWidgets(within)) {
        if (isTextBox(widget) && (!pasteAllowed_ || pasteAllowed_(widget))) {
            boxes << widget;
        }
    }
    QWidget* target = boxes.isEmpty() ? QApplication::focusWidget()
                                      : boxes[below(static_cast<int>(boxes.size()))];
    if (target == nullptr || (pasteAllowed_ && !pasteAllowed_(target))) {
        return;
    }
    const QString text = randomText();
    note(QStringLiteral("paste \"%1\" into %2").arg(text, target->objectName()));
    QApplication::clipboard()->setText(text);
    target->setFocus(Qt::MouseFocusReason);
    // The keys go where the focus is now: leaving the box that had it may have sent it back.
    if (below(3) == 0) {
        // Pasting over what the box holds, as a user who selected everything first.
        Keystroke(within, Qt::Key_A, Qt::ControlModifier, QString());
    }
    Keystroke(within, Qt::Key_V, Qt::ControlModifier, QString());
}

void Monkey::moveFocus(QWidget* within) {
    QList<QWidget*> focusable;
    for (QWidget* widget : ReachableWidgets(within)) {
        if (widget->focusPolicy() != Qt::NoFocus) {
            focusable << widget;
        }
    }
    if (focusable.isEmpty()) {
        return;
    }
    QWidget* target = focusable[below(static_cast<int>(focusable.size()))];
    note(QStringLiteral("focus to %1").arg(target->objectName()));
    target->setFocus(below(2) == 0 ? Qt::TabFocusReason : Qt::MouseFocusReason);
}

void Monkey::chooseMenuItem(QWidget* window) {
    if (auto* menu = qobject_cast<QMenu*>(window)) {
        // An open menu: one of its items, or Esc.
        QList<QAction*> items;
        for (QAction* action : menu->actions()) {
            if (action->isEnabled() && action->isVisible() && !action->isSeparator()) {
                items << action;
            }
        }
        if (items.isEmpty() || below(4) == 0) {
            note(QStringLiteral("Esc on the open menu"));
            Keystroke(menu, Qt::Key_Escape, Qt::NoModifier, QStringLiteral("\x1b"));
            return;
        }
        QAction* chosen = items[below(static_cast<int>(items.size()))];
        note(QStringLiteral("menu item %1").arg(chosen->text()));
        clickAt(menu, menu->actionGeometry(chosen).center());
        return;
    }
    auto* main = qobject_cast<QMainWindow*>(window);
    QMenuBar* bar = main != nullptr ? main->menuBar() : window->findChild<QMenuBar*>();
    if (bar == nullptr || bar->actions().isEmpty()) {
        pressKey(window);
        return;
    }
    QList<QAction*> titles;
    for (QAction* action : bar->actions()) {
        if (action->isEnabled() && action->isVisible()) {
            titles << action;
        }
    }
    if (titles.isEmpty()) {
        return;
    }
    QAction* title = titles[below(static_cast<int>(titles.size()))];
    note(QStringLiteral("menu bar %1").arg(title->text()));
    // Opens the menu as a popup (or runs a title that acts itself); the next steps play on it.
    clickAt(bar, bar->actionGeometry(title).center());
}

void Monkey::closeWhatIsOpen() {
    for (int round = 0; round < 20; ++round) {
        if (QWidget* popup = QApplication::activePopupWidget()) {
            popup->close();
            continue;
        }
        QWidget* modal = QApplication::activeModalWidget();
        if (modal == nullptr) {
            return;
        }
        note(QStringLiteral("closing %1").arg(modal->objectName()));
        if (auto* dialog = qobject_cast<QDialog*>(modal)) {
            dialog->reject();
        } else {
            modal->close();
        }
        QCoreApplication::processEvents();
    }
}

} // namespace ravelle::testing
