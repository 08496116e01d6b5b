// Test support for the TIL screen.
#include "til_screen_fixture.h"

#include <QListWidget>
#include <QTimer>
#include <QtTest>

namespace ravelle::til::testing {

TilScreenFixture::TilScreenFixture() : ScreenFixture("0") {
    settings.setValue(10, "2");
    settings.setValue(11, "1");
}

TilScreenFixture::~TilScreenFixture() {
    delete screen_.data();
}

FrmTILDataEntryNEW& TilScreenFixture::open() {
    if (screen_.isNull()) {
        screen_ = new FrmTILDataEntryNEW({settings, mainMenu.get(), &printRun});
    }
    screen_->ShowFromMainMenu();
    waitActive(screen_.data(), "TIL screen");
    return *screen_;
}

void TilScreenFixture::typeLoan(const QString& amount, const QString& payments,
                                const QString& payment, const QString& days) {
    const TilScreenControls& c = screen_->controls();
    type(c.TextAmountFinanced, amount);
    type(c.TextNumPayments, payments);
    type(c.TextMostCommonPayment, payment);
    type(c.FrequencyofPay, QString());
    type(c.TextNumDaysInFirstPeriod, days);
}

void TilScreenFixture::chooseFrequency(const QString& listText) {
    QListWidget* list = screen_->controls().FrequencyofPay;
    focus(list);
    const QList<QListWidgetItem*> items = list->findItems(listText, Qt::MatchExactly);
    if (items.isEmpty()) {
        qWarning("no such frequency");
        return;
    }
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                      list->visualItemRect(items.front()).center());
    pump();
}

void WhenSearching(FrmTILDataEntryNEW& screen, std::function<void()> action) {
    QTimer::singleShot(0, &screen, [&screen, action] {
        if (screen.controls().StopButton->isVisible()) {
            action();
        } else {
            WhenSearching(screen, action);
        }
    });
}

} // namespace ravelle::til::testing
