// Typed, pasted and dropped characters through the key filter, and the typing limit of an entry
// box.
#include "shell/entry_box.h"

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QDropEvent>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>

#include <algorithm>

namespace ravelle::shell {
namespace {

constexpr int kBackspace = 8;
constexpr int kEnter = 13;
constexpr int kDelete = 127;

bool isControlCharacter(int code) {
    return code < 32 || code == kDelete;
}

// A typed character as the key filter sees it; control keys other than Backspace and Enter
// (Tab, Esc, Delete, arrows) and shortcuts are not typed characters.
bool isTypedCharacter(const QKeyEvent* event, int& code) {
    const QString text = event->text();
    if (text.size() != 1 ||
        (event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))) {
        return false;
    }
    code = text.at(0).unicode();
    return code == kBackspace || code == kEnter || !isControlCharacter(code);
}

} // namespace

EntryBox::EntryBox(int actionCode, int typingLimit, KeyFilter filter, QWidget* parent)
    : QLineEdit(parent), actionCode_(actionCode), typingLimit_(typingLimit),
      filter_(std::move(filter)) {
    setCursor(Qt::IBeamCursor);
    if (typingLimit_ > 0) {
        connect(this, &QLineEdit::textEdited, this, [this] { keepWithinLimit(); });
    }
}

void EntryBox::keyPressEvent(QKeyEvent* event) {
    // Alt with a key presses a mnemonic or nothing: it types no character into the box.
    if ((event->modifiers() & Qt::AltModifier) && !event->text().isEmpty()) {
        event->ignore();
        return;
    }
    if (event->matches(QKeySequence::Paste) && !isReadOnly()) {
        pasteFrom(QClipboard::Clipboard);
        event->accept();
        return;
    }
    int code = 0;
    if (!isTypedCharacter(event, code)) {
        QLineEdit::keyPressEvent(event);
        return;
    }
    int KeyAscii = code;
    const bool beep = filter_ ? filter_(KeyAscii, actionCode_) : false;
    if (KeyAscii == 0) {
        if (beep) {
            QApplication::beep();
        }
        event->accept();
        return;
    }
    const bool inserts = KeyAscii != kBackspace;
    if (inserts && typingLimit_ > 0 && text().size() - selectedText().size() >= typingLimit_) {
        event->accept();
        return;
    }
    QLineEdit::keyPressEvent(event);
}

// The standard menu, its Paste taking the clipboard's text through the key filter. Qt names the
// menu's Paste action "edit-paste" in later versions; before, it is known by its caption.
void EntryBox::contextMenuEvent(QContextMenuEvent* event) {
    QMenu* menu = createStandardContextMenu();
    if (menu == nullptr) {
        return;
    }
    menu->setAttribute(Qt::WA_DeleteOnClose);
    const QString pasteCaption = QCoreApplication::translate("QLineEdit", "&Paste");
    for (QAction* action : menu->actions()) {
        if (action->objectName() == QLatin1String("edit-paste") ||
            action->text().section(QLatin1Char('\t'), 0, 0) == pasteCaption) {
            disconnect(action, &QAction::triggered, this, nullptr);
            connect(action, &QAction::triggered, this,
                    [this] { pasteFrom(QClipboard::Clipboard); });
        }
    }
    menu->popup(event->globalPos());
}

// The middle button pastes the selection where the system keeps one (X11).
void EntryBox::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::MiddleButton && !isReadOnly() &&
        QApplication::clipboard()->supportsSelection()) {
        deselect();
        pasteFrom(QClipboard::Selection);
        event->accept();
        return;
    }
    QLineEdit::mouseReleaseEvent(event);
}

// Dropped text goes in as its typed form, where the drop puts it. Text of which some characters
// stay out is copied, never moved, so that the window it came from keeps all of it.
void EntryBox::dropEvent(QDropEvent* event) {
    if (isReadOnly() || !event->mimeData()->hasText()) {
        QLineEdit::dropEvent(event);
        return;
    }
    const QString dropped = event->mimeData()->text();
    const QString typedText = typedForm(dropped);
    if (typedText.isEmpty()) {
        event->ignore();
        return;
    }
    Qt::DropActions actions = event->possibleActions();
    if (typedText != dropped && event->source() != this && (actions & Qt::CopyAction)) {
        actions = Qt::CopyAction;
    }
    QMimeData typed;
    typed.setText(typedText);
    QDropEvent filtered(event->position(), actions, &typed, event->buttons(), event->modifiers(),
                        event->type());
    QLineEdit::dropEvent(&filtered);
    event->setDropAction(filtered.dropAction());
    event->setAccepted(filtered.isAccepted());
}

// Text an input method commits is typed text too.
void EntryBox::inputMethodEvent(QInputMethodEvent* event) {
    if (event->commitString().isEmpty()) {
        QLineEdit::inputMethodEvent(event);
        return;
    }
    QInputMethodEvent filtered(event->preeditString(), event->attributes());
    filtered.setCommitString(typedForm(event->commitString()), event->replacementStart(),
                             event->replacementLength());
    QLineEdit::inputMethodEvent(&filtered);
    event->setAccepted(filtered.isAccepted());
}

QString EntryBox::typedForm(const QString& text) {
    QString typed;
    bool beep = false;
    for (const QChar character : text) {
        int KeyAscii = character.unicode();
        if (isControlCharacter(KeyAscii)) {
            continue;
        }
        if (filter_) {
            beep = filter_(KeyAscii, actionCode_) || beep;
        }
        if (KeyAscii != 0) {
            typed += QChar(KeyAscii);
        }
    }
    if (beep) {
        QApplication::beep();
    }
    return typed;
}

// A paste replaces the selection with the clipboard's text in its typed form; when nothing of
// it could be typed, the box stays as it is, as it does when the keys are swallowed.
void EntryBox::pasteFrom(QClipboard::Mode mode) {
    const QString typed = typedForm(QApplication::clipboard()->text(mode));
    if (!typed.isEmpty()) {
        insert(typed);
    }
}

// A paste or drop that made the text longer than the limit keeps only as much of the inserted
// text as fits: the characters before the cursor that overflow are taken out again.
void EntryBox::keepWithinLimit() {
    const qsizetype excess = text().size() - typingLimit_;
    if (excess <= 0) {
        return;
    }
    const int cursor = cursorPosition();
    const qsizetype from = std::max<qsizetype>(0, cursor - excess);
    QString kept = text();
    kept.remove(from, std::min<qsizetype>(excess, kept.size() - from));
    setText(kept);
    setCursorPosition(static_cast<int>(from));
}

} // namespace ravelle::shell
