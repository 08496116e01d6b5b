// What the calculator screens' tests share: a settings record on a temporary settings file,
// scripted message boxes and program end, a stand-in main menu, the keys and clicks of a user,
// and checks of where a control stands and what it shows.
#pragma once

#include "shell/settings.h"
#include "shell/testing/scripted_message_boxes.h"

#include <QRect>
#include <QString>
#include <QTemporaryDir>
#include <QWidget>

#include <memory>
#include <string>

namespace ravelle::shell::testing {

class ScreenFixture {
public:
    // Settings line 3 (the screens' back colour) is light yellow; `labelColour` is line 4.
    explicit ScreenFixture(const std::string& labelColour);

    // The settings file's line `line` as the screen last wrote it ("" when never written).
    std::string writtenSetting(int line) const;

    // Shows `screen` in front and waits until it is the active window.
    static void waitActive(QWidget* screen, const char* name);

    // Handles pending events until nothing queued is left to run: synthetic keys, focus moves
    // and the focus rules that follow them, and deferred deletions (an unloaded screen).
    static void pump();
    // The control that has the focus.
    static QWidget* focused();
    // Gives `control` the focus as a Tab would.
    static void focus(QWidget* control);
    // Presses a key on the control that has the focus.
    static void press(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
    // Types `text` key by key into the control that has the focus.
    static void typeKeys(const QString& text);
    // Enters `control` as Tab would reach it, replaces its (selected) text by typing when it is a
    // text box, and leaves it with Tab.
    static void type(QWidget* control, const QString& text);
    // Enters `box`, replaces its text by pasting `text` from the clipboard, and leaves it.
    static void paste(QWidget* box, const QString& text);
    // Clicks a button with the mouse.
    static void click(QWidget* button);
    // The text of the one-line box `objectName` on `window`, or "<no objectName>".
    static QString boxText(const QWidget* window, const char* objectName);

    QTemporaryDir directory;
    Settings settings;
    ScriptedMessageBoxes boxes;
    RecordedProgramEnd programEnd;
    std::unique_ptr<QWidget> mainMenu;
};

// The caption a control shows: a button's, a label's, a frame's title or a box's text.
QString CaptionOf(const QWidget* control);

// Whether `control` stands at `twips` (left, top, width, height relative to its parent) within
// the 15 twips of one pixel; the message names the control and both places when it does not.
bool StandsAt(const QWidget* control, const QRect& twips, QString& message);

// Whether the control `name` of `window` stands at `twips` and shows `caption` and `toolTip`
// exactly; the message says what differs (expected and actual) when it does not.
bool LaidOutAs(const QWidget* window, const QString& name, const QRect& twips,
               const QString& caption, const QString& toolTip, QString& message);

} // namespace ravelle::shell::testing
