// Test support for the TIL screen.
#include "til_screen_fixture.h"

#include <QApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QtTest>

namespace ravelle::til::testing {

TilScreenFixture::TilScreenFixture()
    : settings(
          shell::SettingsFile(directory.filePath(QStringLiteral("quenres.res")).toStdString())),
      mainMenu(std::make_unique<QWidget>()) {
    settings.setValue(3, "12648447"); // light yellow
    settings.setValue(4, "0");
    settings.setValue(10, "2");
    settings.setValue(11, "1");
    mainMenu->setObjectName(QStringLiteral("FrmWelcome"));
    mainMenu->setGeometry(150, 100, 640, 480);
}

TilScreenFixture::~TilScreenFixture() {
    delete screen_.data();
}

std::string TilScreenFixture::writtenSetting(int line) const {
    try {
        return settings.file().readLines()[static_cast<std::size_t>(line - 1)];
    } catch (const std::exception&) {
        return {};
    }
}

FrmTILDataEntryNEW& TilScreenFixture::open() {
    if (screen_.isNull()) {
        screen_ = new FrmTILDataEntryNEW({settings, mainMenu.get(), &printRun});
    }
    screen_->ShowFromMainMenu();
    if (!QTest::qWaitForWindowActive(screen_.data())) {
        qWarning("the TIL screen did not become active");
    }
    pump();
    return *screen_;
}

void TilScreenFixture::pump() {
    for (int round = 0; round < 10; ++round) {
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
    }
    // Deferred deletions (an unloaded screen) happen when control is back at the top.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

QWidget* TilScreenFixture::focused() {
    return QApplication::focusWidget();
}

void TilScreenFixture::focus(QWidget* control) {
    control->setFocus(Qt::TabFocusReason);
    pump();
}

void TilScreenFixture::press(int key, Qt::KeyboardModifiers modifiers) {
    QWidget* target = focused();
    if (target == nullptr) {
        qWarning("no control has the focus");
        return;
    }
    QTest::keyClick(target, Qt::Key(key), modifiers);
    pump();
}

void TilScreenFixture::type(QWidget* field, const QString& text) {
    focus(field);
    // Entering the field selected its text, so typing replaces it.
    if (qobject_cast<QLineEdit*>(field) != nullptr) {
        if (text.isEmpty()) {
            QTest::keyClick(field, Qt::Key_Delete);
        } else {
            QTest::keyClicks(field, text);
        }
    }
    press(Qt::Key_Tab);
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

QString TilScreenFixture::text(const char* objectName) const {
    const auto* box = screen_->findChild<QLineEdit*>(QString::fromLatin1(objectName));
    return box != nullptr ? box->text() : QStringLiteral("<no %1>").arg(objectName);
}

} // namespace ravelle::til::testing
