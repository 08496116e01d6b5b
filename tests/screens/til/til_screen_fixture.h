// Test support for the TIL screen: the shared screen fixture (settings on a temporary file,
// scripted message boxes, a stand-in main menu, typing the way a user does) with the TIL screen
// loaded over it, its print-run state, and the loan typed field by field.
#pragma once

#include "screens/til/frm_til_data_entry.h"
#include "reports/print_run_state.h"
#include "screen_fixture.h"

#include <QPointer>
#include <QString>

#include <functional>
#include <string>

namespace ravelle::til::testing {

class TilScreenFixture : public shell::testing::ScreenFixture {
public:
    // Settings: label colour 0, perseverance "2" and speed "1".
    TilScreenFixture();
    ~TilScreenFixture();

    // Settings lines the screen reads; set before open().
    void setSetting(int line, const std::string& value) { settings.setValue(line, value); }

    // Loads (or brings back) the screen over the stand-in main menu and makes it active.
    FrmTILDataEntryNEW& open();
    FrmTILDataEntryNEW& screen() { return *screen_; }
    bool loaded() const { return !screen_.isNull(); }

    // Types the loan and keeps "Monthly": amount, payments, most common payment, days.
    void typeLoan(const QString& amount, const QString& payments, const QString& payment,
                  const QString& days);
    void chooseFrequency(const QString& listText);

    QString text(const char* objectName) const { return boxText(screen_.data(), objectName); }

    reports::PrintRunState printRun;

private:
    QPointer<FrmTILDataEntryNEW> screen_;
};

// Runs `action` at the first event pump of the search (StopButton shown), as a click of the user
// during the search would run.
void WhenSearching(FrmTILDataEntryNEW& screen, std::function<void()> action);

} // namespace ravelle::til::testing
