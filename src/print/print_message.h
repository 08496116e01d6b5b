// PrintMessage: the "Printing" notice shown while a report prints. A fixed-border window of
// 3900 x 2190 twips without control box, centred on the screen; Label1 at (240, 360), 3375 x 1695,
// centred 8.25-point bold text.
#pragma once

#include <QWidget>

#include <string>

class QLabel;

namespace ravelle::print {

class PrintMessage : public QWidget {
public:
    // Loads the window and centres it on the screen.
    explicit PrintMessage(QWidget* parent = nullptr);

    QLabel* Label1() const { return label1_; }
    // Label1's text as the program set it, CR LF breaks included.
    const std::string& labelText() const { return labelText_; }
    void setLabelText(const std::string& text);

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    QLabel* label1_;
    std::string labelText_;
};

} // namespace ravelle::print
