// The entry box of the calculator screens: a one-line text box whose characters go through the
// screen's key filter and that takes no more characters than its limit, typed, pasted or dropped.
#pragma once

#include <QClipboard>
#include <QLineEdit>

#include <functional>

namespace ravelle::shell {

class EntryBox : public QLineEdit {
    Q_OBJECT
public:
    // The screen's key filter: sets KeyAscii to 0 to swallow the typed character and answers
    // true when the swallowed key beeps.
    using KeyFilter = std::function<bool(int& KeyAscii, int ActionCode)>;

    // typingLimit 0: no limit. Text the program sets is never cut to the limit.
    EntryBox(int actionCode, int typingLimit, KeyFilter filter, QWidget* parent = nullptr);

    int actionCode() const { return actionCode_; }
    int typingLimit() const { return typingLimit_; }

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;

private:
    // `text` as typing it key by key would enter it: each character the key filter swallows is
    // left out (with one beep for the lot when the filter beeps for any of them), and so are
    // control characters, which type no character.
    QString typedForm(const QString& text);
    void pasteFrom(QClipboard::Mode mode);
    void keepWithinLimit();

    int actionCode_;
    int typingLimit_;
    KeyFilter filter_;
};

} // namespace ravelle::shell
