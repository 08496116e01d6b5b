// Test support for the Rule of 78s screen: the shared screen fixture (settings on a temporary
// file, scripted message boxes, a stand-in main menu, typing the way a user does) with the Rule
// of 78s screen loaded over it, a fixed today, and the case typed box by box.
#pragma once

#include "screens/rule78/frm_rule78_data.h"
#include "common/calendar_date.h"
#include "screen_fixture.h"

#include <QPointer>
#include <QString>

#include <functional>

namespace ravelle::rule78::testing {

class Rule78ScreenFixture : public shell::testing::ScreenFixture {
public:
    // Settings: the labels dark blue.
    Rule78ScreenFixture();
    ~Rule78ScreenFixture();

    // Loads (or brings back) the screen over the stand-in main menu and makes it active.
    FrmRule78Data& open();
    FrmRule78Data& screen() { return *screen_; }
    const Rule78ScreenControls& controls() { return screen_->controls(); }
    bool loaded() const { return !screen_.isNull(); }

    // Types the three amounts and the three dates (an empty text skips the box).
    void typeCase(const QString& financeCharge, const QString& otherCharge1,
                  const QString& otherCharge2, const QString& begin, const QString& refund,
                  const QString& end);

    QString text(const char* objectName) const { return boxText(screen_.data(), objectName); }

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
