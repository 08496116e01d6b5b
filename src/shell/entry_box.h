// The entry box of the calculator screens: a one-line text box whose typed characters go through
// the screen's key filter and that takes no more characters than its limit, typed or pasted.
#pragma once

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

private:
    void keepWithinLimit();

    int actionCode_;
    int typingLimit_;
    KeyFilter filter_;
};

} // namespace ravelle::shell
