// Test support for the Rule of 78s screen: a settings record on a temporary settings file,
// scripted message boxes and program end, a stand-in main menu, a fixed today, and typing the way
// a user does.
#pragma once

#include "calc/rule78/frm_rule78_data.h"
#include "common/calendar_date.h"
#include "shell/settings.h"
#include "shell/testing/scripted_message_boxes.h"

#include <QPointer>
#include <QString>
#include <QTemporaryDir>
#include <QWidget>

#include <functional>

#include <memory>
#include <string>

namespace ravelle::rule78::testing {

class Rule78ScreenFixture {
public:
    Rule78ScreenFixture();
    ~Rule78ScreenFixture();

    // Loads (or brings back) the screen over the stand-in main menu and makes it active.
    FrmRule78Data& open();
    FrmRule78Data& screen() { return *screen_; }
    const Rule78ScreenControls& controls() { return screen_->controls(); }
    bool loaded() const { return !screen_.isNull(); }

    // Handles pending events until nothing queued is left to run: synthetic keys, focus moves
    // and the focus rules that follow them.
    static void pump();

    // Gives `control` the focus as a Tab would.
    void focus(QWidget* control);
    // Presses a key on the control that has the focus.
    void press(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
    // Types `text` key by key into the control that has the focus.
    void typeKeys(const QString& text);
    // Enters `box` as Tab would reach it, replaces its (selected) text by typing, and leaves it
    // with Tab.
    void type(QWidget* box, const QString& text);
    // Enters `box`, replaces its text by pasting `text` from the clipboard, and leaves it.
    void paste(QWidget* box, const QString& text);
    // Clicks a button with the mouse.
    void click(QWidget* button);

    // Types the three amounts and the three dates (an empty text skips the box).
    void typeCase(const QString& financeCharge, const QString& otherCharge1,
                  const QString& otherCharge2, const QString& begin, const QString& refund,
                  const QString& end);

    static QWidget* focused();
    QString text(const char* objectName) const;

    QTemporaryDir directory;
    shell::Settings settings;
    shell::testing::ScriptedMessageBoxes boxes;
    shell::testing::RecordedProgramEnd programEnd;
    std::unique_ptr<QWidget> mainMenu;
    CalendarDate today = CalendarDate::FromYmd(2002, 7, 1);
    // How often the print run went on past its Calculate.
    int printRuns = 0;
    // The screen's print run, for a screen loaded after it is set; by default the run counts
    // itself in printRuns after its Calculate.
    std::function<void(FrmRule78Data&)> printCalculations;

private:
    QPointer<FrmRule78Data> screen_;
};

} // namespace ravelle::rule78::testing
