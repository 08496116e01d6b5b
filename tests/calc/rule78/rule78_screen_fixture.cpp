// Test support for the Rule of 78s screen.
#include "rule78_screen_fixture.h"

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QtTest>

namespace ravelle::rule78::testing {

Rule78ScreenFixture::Rule78ScreenFixture()
    : settings(
          shell::SettingsFile(directory.filePath(QStringLiteral("quenres.res")).toStdString())),
      mainMenu(std::make_unique<QWidget>()) {
    settings.setValue(3, "12648447"); // light yellow
    settings.setValue(4, "8388608");  // dark blue
    mainMenu->setObjectName(QStringLiteral("FrmWelcome"));
    mainMenu->setGeometry(150, 100, 640, 480);
}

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
    if (!QTest::qWaitForWindowActive(screen_.data())) {
        qWarning("the Rule of 78s screen did not become active");
    }
    pump();
    return *screen_;
}

void Rule78ScreenFixture::pump() {
    for (int round = 0; round < 10; ++round) {
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
    }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

QWidget* Rule78ScreenFixture::focused() {
    return QApplication::focusWidget();
}

void Rule78ScreenFixture::focus(QWidget* control) {
    control->setFocus(Qt::TabFocusReason);
    pump();
}

void Rule78ScreenFixture::press(int key, Qt::KeyboardModifiers modifiers) {
    QWidget* target = focused();
    if (target == nullptr) {
        qWarning("no control has the focus");
        return;
    }
    QTest::keyClick(target, Qt::Key(key), modifiers);
    pump();
}

void Rule78ScreenFixture::typeKeys(const QString& text) {
    for (const QChar c : text) {
        QWidget* target = focused();
        if (target == nullptr) {
            qWarning("no control has the focus");
            return;
        }
        QTest::keyClick(target, c.toLatin1());
    }
    pump();
}

void Rule78ScreenFixture::type(QWidget* box, const QString& text) {
    focus(box);
    // Entering the box selected its text, so typing replaces it.
    if (text.isEmpty()) {
        QTest::keyClick(box, Qt::Key_Delete);
    } else {
        QTest::keyClicks(box, text);
    }
    press(Qt::Key_Tab);
}

void Rule78ScreenFixture::paste(QWidget* box, const QString& text) {
    focus(box);
    QApplication::clipboard()->setText(text);
    QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
    press(Qt::Key_Tab);
}

void Rule78ScreenFixture::click(QWidget* button) {
    QTest::mouseClick(button, Qt::LeftButton);
    pump();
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

QString Rule78ScreenFixture::text(const char* objectName) const {
    const auto* box = screen_->findChild<QLineEdit*>(QString::fromLatin1(objectName));
    return box != nullptr ? box->text() : QStringLiteral("<no %1>").arg(objectName);
}

} // namespace ravelle::rule78::testing
