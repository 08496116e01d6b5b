// Qt implementations of the toolkit operations: modal boxes, colour dialog, event pump, keys,
// focus moves and pointers.
#include "shell/toolkit.h"

#include "shell/widget_properties.h"

#include "common/failure.h"

#include <QAbstractButton>
#include <QApplication>
#include <QColorDialog>
#include <QFileDialog>
#include <QKeySequence>
#include <QLineEdit>
#include <QMenuBar>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextEdit>
#include <QWidget>

#include <map>

namespace ravelle::shell {

namespace {

QMessageBox::StandardButton StandardButtonFor(int resultNumber) {
    switch (resultNumber) {
    case result::kCancel:
        return QMessageBox::Cancel;
    case result::kAbort:
        return QMessageBox::Abort;
    case result::kRetry:
        return QMessageBox::Retry;
    case result::kIgnore:
        return QMessageBox::Ignore;
    case result::kYes:
        return QMessageBox::Yes;
    case result::kNo:
        return QMessageBox::No;
    case result::kSave:
        return QMessageBox::Save;
    case result::kDiscard:
        return QMessageBox::Discard;
    default:
        return QMessageBox::Ok;
    }
}

QMessageBox::Icon QtIconFor(BoxIcon icon) {
    switch (icon) {
    case BoxIcon::Critical:
        return QMessageBox::Critical;
    case BoxIcon::Question:
        return QMessageBox::Question;
    case BoxIcon::Exclamation:
        return QMessageBox::Warning;
    case BoxIcon::Information:
        return QMessageBox::Information;
    case BoxIcon::None:
        break;
    }
    return QMessageBox::NoIcon;
}

// The control of `window` that Tab (or Shift+Tab) reaches from `from`, or none.
QWidget* NextTabStop(QWidget* from, bool forward) {
    QWidget* window = from->window();
    QWidget* candidate = from;
    // The focus chain is a ring; one lap at most.
    for (int steps = 0; steps < 100000; ++steps) {
        candidate = forward ? candidate->nextInFocusChain() : candidate->previousInFocusChain();
        if (candidate == nullptr || candidate == from) {
            return nullptr;
        }
        if (candidate->window() == window && (candidate->focusPolicy() & Qt::TabFocus) &&
            candidate->isEnabled() && candidate->isVisibleTo(window) &&
            candidate->focusProxy() == nullptr) {
            return candidate;
        }
    }
    return nullptr;
}

bool HasMnemonic(const QString& caption, QChar letter) {
    return QKeySequence::mnemonic(caption) ==
           QKeySequence(QKeyCombination(Qt::AltModifier, Qt::Key(letter.toUpper().unicode())));
}

} // namespace

int QtMessageBoxResponder::answer(const MessageBoxRequest& request) {
    QMessageBox box(QApplication::activeWindow());
    box.setWindowModality(Qt::ApplicationModal);
    box.setWindowTitle(QString::fromStdString(ShownTitle(request)));
    box.setTextFormat(Qt::PlainText);
    box.setText(DisplayText(request.text));
    box.setIcon(QtIconFor(IconOf(request.style)));

    std::map<QAbstractButton*, int> resultOf;
    QAbstractButton* cancelButton = nullptr;
    for (int resultNumber : ResultsOf(request.style)) {
        QAbstractButton* button = box.addButton(StandardButtonFor(resultNumber));
        resultOf[button] = resultNumber;
        if (resultNumber == result::kCancel) {
            cancelButton = button;
        }
        if (resultNumber == DefaultResultOf(request.style)) {
            box.setDefaultButton(static_cast<QPushButton*>(button));
        }
    }
    if (cancelButton != nullptr) {
        box.setEscapeButton(cancelButton);
    }
    box.exec();

    const auto pressed = resultOf.find(box.clickedButton());
    if (pressed != resultOf.end()) {
        return pressed->second;
    }
    // Closed without a button (the window was closed): the answer Esc would give.
    return cancelButton != nullptr ? result::kCancel : DefaultResultOf(request.style);
}

std::optional<std::int32_t> QtColourChooser::choose(std::int32_t initial) {
    QColor start = Qt::white;
    try {
        start = ColorFromVb(initial);
    } catch (const Failure&) {
        // A stored value that is no colour presets the dialog to white; the user picks anew.
    }
    const QColor chosen = QColorDialog::getColor(start, QApplication::activeWindow());
    if (!chosen.isValid()) {
        return std::nullopt;
    }
    return VbFromColor(chosen);
}

std::optional<std::filesystem::path> QtFileChooser::choose(const FileDialogRequest& request) {
    const bool saving = request.purpose == FileDialogRequest::Purpose::Save;
    QFileDialog dialog(QApplication::activeWindow(), QString::fromStdString(request.title),
                       QString::fromStdString(request.suggestion.string()),
                       QString::fromStdString(request.filter));
    dialog.setAcceptMode(saving ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dialog.setFileMode(saving ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    dialog.setDefaultSuffix(QString::fromStdString(request.defaultSuffix));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
        return std::nullopt;
    }
    return std::filesystem::path(dialog.selectedFiles().front().toStdString());
}

DesktopToolkit::DesktopToolkit()
    : boxesInstalled_(boxes_), coloursInstalled_(colours_), filesInstalled_(files_) {}

DesktopToolkit::~DesktopToolkit() = default;

void PumpEvents() {
    QApplication::processEvents(QEventLoop::AllEvents);
}

void SendKeys(std::string_view keys) {
    enum class Action { Next, Previous, Mnemonic };
    Action action = Action::Next;
    QChar letter;
    if (keys == "{TAB}") {
        action = Action::Next;
    } else if (keys == "+{TAB}") {
        action = Action::Previous;
    } else if (keys.size() == 4 && keys.substr(0, 2) == "%(" && keys[3] == ')') {
        action = Action::Mnemonic;
        letter = QChar::fromLatin1(keys[2]);
    } else {
        throw failure::invalidCall();
    }
    QMetaObject::invokeMethod(
        qApp,
        [action, letter] {
            if (action == Action::Mnemonic) {
                PressMnemonic(QApplication::activeWindow(), letter);
            } else {
                MoveFocus(action == Action::Next);
            }
        },
        Qt::QueuedConnection);
}

bool MoveFocus(bool forward) {
    QWidget* current = QApplication::focusWidget();
    if (current == nullptr) {
        return false;
    }
    QWidget* next = NextTabStop(current, forward);
    if (next == nullptr) {
        return false;
    }
    next->setFocus(forward ? Qt::TabFocusReason : Qt::BacktabFocusReason);
    return true;
}

bool PressMnemonic(QWidget* window, QChar letter) {
    if (window == nullptr) {
        return false;
    }
    for (QAbstractButton* button : window->findChildren<QAbstractButton*>()) {
        if (button->window() == window && button->isEnabled() && button->isVisibleTo(window) &&
            HasMnemonic(button->text(), letter)) {
            button->click();
            return true;
        }
    }
    for (QMenuBar* bar : window->findChildren<QMenuBar*>()) {
        for (QAction* action : bar->actions()) {
            if (action->isEnabled() && action->isVisible() && HasMnemonic(action->text(), letter)) {
                bar->setActiveAction(action);
                return true;
            }
        }
    }
    return false;
}

void SetMousePointer(QWidget* widget, int pointerNumber) {
    switch (pointerNumber) {
    case pointer::kDefault:
        widget->unsetCursor();
        break;
    case pointer::kArrow:
        widget->setCursor(Qt::ArrowCursor);
        break;
    case pointer::kIBeam:
        widget->setCursor(Qt::IBeamCursor);
        break;
    case pointer::kHourglass:
        widget->setCursor(Qt::WaitCursor);
        break;
    default:
        throw failure::invalidPropertyValue();
    }
    widget->setProperty("MousePointer", pointerNumber);
}

int MousePointer(const QWidget* widget) {
    const QVariant value = widget->property("MousePointer");
    return value.isValid() ? value.toInt() : pointer::kDefault;
}

bool IsTextBox(const QWidget* widget) {
    return qobject_cast<const QLineEdit*>(widget) != nullptr ||
           qobject_cast<const QTextEdit*>(widget) != nullptr ||
           qobject_cast<const QPlainTextEdit*>(widget) != nullptr;
}

QString Tag(const QWidget* widget) {
    return widget->property("Tag").toString();
}

void SetTag(QWidget* widget, const QString& tag) {
    widget->setProperty("Tag", tag);
}

} // namespace ravelle::shell
