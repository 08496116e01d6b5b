// The message window `frmMessages`: the one window for the program's longer explanations. A caller
// puts the message number into `MessageNumber` and shows the window (ShowMessages), or does both
// with ShowMessage(number, ...). The window picks caption, heading and text from the catalogue
// (message_texts.h) when it loads; OK, Enter or Esc close it, and closing sets `MessageNumber`
// back to 0.
//
//   ShowMessage(104, MessageShow::Modal, this);          // returns when the user has closed it
//   ShowMessage(101, MessageShow::Modeless, tilScreen);  // returns at once; opens at the TIL
//                                                        // screen's top
#pragma once

#include <QDialog>

#include <cstdint>

class QFrame;
class QLabel;
class QPlainTextEdit;
class QPushButton;

namespace ravelle::shell {

// The number of the message the window shows; 0 while no message window is loaded.
extern std::uint8_t MessageNumber;

enum class MessageShow { Modeless, Modal };

class frmMessages : public QDialog {
    Q_OBJECT

public:
    // Loads the window for `MessageNumber`. `caller` is the screen that asks: the window stays
    // above it, and for message 101 (asked by the TIL screen) the window opens at its top.
    explicit frmMessages(QWidget* caller = nullptr);

    // The message number the window was loaded with.
    int loadedNumber() const { return loadedNumber_; }

    // Closing by any way unloads the window and sets MessageNumber to 0.
    void done(int result) override;

private:
    void Form_Load(QWidget* caller);

    QFrame* Frame1_;
    QLabel* heading_; // Label1(1)
    QLabel* body_;    // Label1(0)
    QPlainTextEdit* HelpBox_;
    QPushButton* OkButton_;
    int loadedNumber_ = 0;
};

// Shows the window for the message number already in `MessageNumber`. A modal show returns when
// the window has been closed. A window already loaded with the same number is brought to the
// front; one loaded with another number (message 101 left open) is closed first and the window
// loads afresh. `caller` is the screen that asks (the TIL screen places message 101).
void ShowMessages(MessageShow mode, QWidget* caller = nullptr);

// Sets `MessageNumber` and shows the window.
void ShowMessage(std::uint8_t number, MessageShow mode, QWidget* caller = nullptr);

// The loaded message window, or none.
frmMessages* LoadedMessages();

// Unloads the message window if it is loaded (the main menu's exit sequence).
void UnloadMessages();

} // namespace ravelle::shell
