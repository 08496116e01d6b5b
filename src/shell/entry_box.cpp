// Typed keys through the key filter, and the typing limit of an entry box.
#include "shell/entry_box.h"

#include <QApplication>
#include <QKeyEvent>

#include <algorithm>

namespace ravelle::shell {
namespace {

constexpr int kBackspace = 8;
constexpr int kEnter = 13;
constexpr int kDelete = 127;

// A typed character as the key filter sees it; control keys other than Backspace and Enter
// (Tab, Esc, Delete, arrows) and shortcuts are not typed characters.
bool isTypedCharacter(const QKeyEvent* event, int& code) {
    const QString text = event->text();
    if (text.size() != 1 ||
        (event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))) {
        return false;
    }
    code = text.at(0).unicode();
    return code == kBackspace || code == kEnter || (code >= 32 && code != kDelete);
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
