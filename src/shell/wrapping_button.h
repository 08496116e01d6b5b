// A push button whose caption wraps onto several lines when it does not fit one, as the
// calculator screens' buttons show their captions; text() stays the caption as given.
#pragma once

#include <QPushButton>

namespace ravelle::shell {

class WrappingButton : public QPushButton {
    Q_OBJECT
public:
    using QPushButton::QPushButton;

protected:
    void paintEvent(QPaintEvent* event) override;
};

} // namespace ravelle::shell
