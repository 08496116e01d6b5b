// The thin layer over Qt Widgets that every screen uses: the real message box and colour dialog
// behind their seams, the event pump, synthetic keystrokes and focus moves, and mouse pointers.
// Geometry in twips, colours and fonts are in widget_properties.h.
//
// Message boxes: call ShowMessageBox (message_box.h) from anywhere; never build a QMessageBox
// yourself, or a test could block on it. In tests, create a ScriptedMessageBoxes
// (testing/scripted_message_boxes.h) before the code under test runs.
#pragma once

#include "shell/colour_dialog.h"
#include "shell/file_dialog.h"
#include "shell/message_box.h"

#include <QString>

#include <memory>
#include <optional>
#include <string_view>

class QWidget;

namespace ravelle::shell {

// Answers message boxes with a modal QMessageBox over the active window: the style's buttons,
// icon and preselected button; Esc presses Cancel where there is one, OK on an OK-only box and No
// on a Yes/No box.
class QtMessageBoxResponder : public MessageBoxResponder {
public:
    int answer(const MessageBoxRequest& request) override;
};

// Picks a colour with the modal QColorDialog.
class QtColourChooser : public ColourChooser {
public:
    std::optional<std::int32_t> choose(std::int32_t initial) override;
};

// Picks a file with the modal QFileDialog over the active window; a Save dialog asks before
// replacing a file that exists.
class QtFileChooser : public FileChooser {
public:
    std::optional<std::filesystem::path> choose(const FileDialogRequest& request) override;
};

// The desktop program's responders, installed for the lifetime of this object. The program's
// main() creates one right after the QApplication; tests never do.
class DesktopToolkit {
public:
    DesktopToolkit();
    ~DesktopToolkit();

private:
    QtMessageBoxResponder boxes_;
    QtColourChooser colours_;
    QtFileChooser files_;
    ScopedMessageBoxResponder boxesInstalled_;
    ScopedColourChooser coloursInstalled_;
    ScopedFileChooser filesInstalled_;
};

// The event pump: handles pending input and repainting, so that a click (a stop button) can run
// during long work. Handlers may run inside this call.
void PumpEvents();

// Synthetic keystrokes, delivered after the current event handler returns (they queue like typed
// keys, so a key-down handler can send "{TAB}" and let its own key go on to the control):
//   "{TAB}"   the focus moves to the next control in the tab order of the focused window
//   "+{TAB}"  the focus moves to the previous control
//   "%(H)"    Alt+H: presses the enabled, visible button of the active window whose caption has
//             the mnemonic H ("&Help"), or else opens the menu-bar menu with that mnemonic
// Any other text throws Failure 5 (invalid procedure call). Pump events to deliver them at once.
void SendKeys(std::string_view keys);

// Moves the focus at once to the next (or previous) control of the focused control's window that
// takes the focus by Tab, wrapping round. False when nothing has the focus or nothing else can
// take it.
bool MoveFocus(bool forward);

// Presses the mnemonic `letter` in `window` as Alt+letter does; false when nothing carries it.
bool PressMnemonic(QWidget* window, QChar letter);

// Mouse pointers by number.
namespace pointer {
inline constexpr int kDefault = 0;
inline constexpr int kArrow = 1;
inline constexpr int kIBeam = 3;
inline constexpr int kHourglass = 11;
} // namespace pointer

// Sets the pointer shown over `widget` and its children: 0 default, 1 arrow, 3 I-beam,
// 11 hourglass (busy). Other numbers throw Failure 380 (invalid property value).
void SetMousePointer(QWidget* widget, int pointerNumber);
// The number last set with SetMousePointer (0 when never set).
int MousePointer(const QWidget* widget);

// The kind of the focused control: true for text boxes (single- and multi-line editors).
bool IsTextBox(const QWidget* widget);

// A control's tag text (an empty text when none was set), kept as the "Tag" property.
QString Tag(const QWidget* widget);
void SetTag(QWidget* widget, const QString& tag);

} // namespace ravelle::shell
