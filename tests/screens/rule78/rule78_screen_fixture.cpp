// Test support for the Rule of 78s screen.
#include "rule78_screen_fixture.h"

namespace ravelle::rule78::testing {

Rule78ScreenFixture::Rule78ScreenFixture() : ScreenFixture("8388608") {} // dark blue labels

Rule78ScreenFixture::~Rule78ScreenFixture() {
    delete screen_.data();
}

FrmRule78Data& Rule78ScreenFixture::open() {
    if (screen_.isNull()) {
        screen_ = new FrmRule78Data({
            .settings = settings,
            .mainMenu = mainMenu.get(),
            .printCalculations =
                [this](FrmRule78Data& screen) {
                    if (printCalculations) {
                        printCalculations(screen);
                    } else if (screen.CalculateForPrinting()) {
                        ++printRuns;
                    }
                },
            .today = [this] { return today; },
        });
    }
    screen_->ShowFromMainMenu();
    waitActive(screen_.data(), "Rule of 78s screen");
    return *screen_;
}

void Rule78ScreenFixture::typeCase(const QString& financeCharge, const QString& otherCharge1,
                                   const QString& otherCharge2, const QString& begin,
                                   const QString& refund, const QString& end) {
    const Rule78ScreenControls& c = controls();
    const QString texts[] = {financeCharge, otherCharge1, otherCharge2, begin, refund, end};
    QWidget* const targets[] = {c.TextFinanceCharge, c.TextOtherCharge1, c.TextOtherCharge2,
                                c.MyDateBox1[0],     c.MyDateBox1[1],    c.MyDateBox1[2]};
    for (int i = 0; i < 6; ++i) {
        if (!texts[i].isEmpty()) {
            type(targets[i], texts[i]);
        }
    }
}

} // namespace ravelle::rule78::testing
