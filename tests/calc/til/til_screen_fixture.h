// Test support for the TIL screen: a settings record on a temporary settings file, scripted
// message boxes and program end, a stand-in main menu, and typing the way a user does.
#pragma once

#include "calc/til/frm_til_data_entry.h"
#include "reports/print_run_state.h"
#include "shell/settings.h"
#include "shell/testing/scripted_message_boxes.h"

#include <QPointer>
#include <QString>
#include <QTemporaryDir>
#include <QWidget>

#include <memory>
#include <string>

class QLineEdit;

namespace ravelle::til::testing {

class TilScreenFixture {
public:
    TilScreenFixture();
    ~TilScreenFixture();

    // Settings lines the screen reads; set before open().
    void setSetting(int line, const std::string& value) { settings.setValue(line, value); }
    // The settings file's line `line` as the screen last wrote it ("" when never written).
    std::string writtenSetting(int line) const;

    // Loads (or brings back) the screen over the stand-in main menu and makes it active.
    FrmTILDataEntryNEW& open();
    FrmTILDataEntryNEW& screen() { return *screen_; }
    bool loaded() const { return !screen_.isNull(); }

    // Handles pending events until nothing queued is left to run: synthetic keys, focus moves
    // and the focus rules that follow them.
    static void pump();

    // Enters `field` as Tab would reach it, replaces its (selected) text by typing, and leaves it
    // with Tab.
    void type(QWidget* field, const QString& text);
    // Presses a key on the control that has the focus.
    void press(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
    // Gives `control` the focus as a Tab would.
    void focus(QWidget* control);
    // The control that has the focus.
    static QWidget* focused();

    // Types the loan and keeps "Monthly": amount, payments, most common payment, days.
    void typeLoan(const QString& amount, const QString& payments, const QString& payment,
                  const QString& days);
    void chooseFrequency(const QString& listText);

    QString text(const char* objectName) const;

    QTemporaryDir directory;
    shell::Settings settings;
    shell::testing::ScriptedMessageBoxes boxes;
    shell::testing::RecordedProgramEnd programEnd;
    reports::PrintRunState printRun;
    std::unique_ptr<QWidget> mainMenu;

private:
    QPointer<FrmTILDataEntryNEW> screen_;
};

} // namespace ravelle::til::testing
