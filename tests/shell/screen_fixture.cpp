// Test support shared by the calculator screens' tests.
#include "screen_fixture.h"

#include "shell/widget_properties.h"

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QtTest>

#include <cstdlib>

namespace ravelle::shell::testing {

ScreenFixture::ScreenFixture(const std::string& labelColour)
    : settings(SettingsFile(directory.filePath(QStringLiteral("quenres.res")).toStdString())),
      mainMenu(std::make_unique<QWidget>()) {
    settings.setValue(3, "12648447"); // light yellow
    settings.setValue(4, labelColour);
    mainMenu->setObjectName(QStringLiteral("FrmWelcome"));
    mainMenu->setGeometry(150, 100, 640, 480);
}

std::string ScreenFixture::writtenSetting(int line) const {
    try {
        return settings.file().readLines()[static_cast<std::size_t>(line - 1)];
    } catch (const std::exception&) {
        return {};
    }
}

void ScreenFixture::waitActive(QWidget* screen, const char* name) {
    if (!QTest::qWaitForWindowActive(screen)) {
        qWarning("the %s did not become active", name);
    }
    pump();
}

void ScreenFixture::pump() {
    for (int round = 0; round < 10; ++round) {
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
    }
    // Deferred deletions (an unloaded screen) happen when control is back at the top.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

QWidget* ScreenFixture::focused() {
    return QApplication::focusWidget();
}

void ScreenFixture::focus(QWidget* control) {
    control->setFocus(Qt::TabFocusReason);
    pump();
}

void ScreenFixture::press(int key, Qt::KeyboardModifiers modifiers) {
    QWidget* target = focused();
    if (target == nullptr) {
        qWarning("no control has the focus");
        return;
    }
    QTest::keyClick(target, Qt::Key(key), modifiers);
    pump();
}

void ScreenFixture::typeKeys(const QString& text) {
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

void ScreenFixture::type(QWidget* control, const QString& text) {
    focus(control);
    // Entering the box selected its text, so typing replaces it.
    if (qobject_cast<QLineEdit*>(control) != nullptr) {
        if (text.isEmpty()) {
            QTest::keyClick(control, Qt::Key_Delete);
        } else {
            QTest::keyClicks(control, text);
        }
    }
    press(Qt::Key_Tab);
}

void ScreenFixture::paste(QWidget* box, const QString& text) {
    focus(box);
    QApplication::clipboard()->setText(text);
    QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
    press(Qt::Key_Tab);
}

void ScreenFixture::click(QWidget* button) {
    QTest::mouseClick(button, Qt::LeftButton);
    pump();
}

QString ScreenFixture::boxText(const QWidget* window, const char* objectName) {
    const auto* box = window->findChild<QLineEdit*>(QString::fromLatin1(objectName));
    return box != nullptr ? box->text() : QStringLiteral("<no %1>").arg(objectName);
}

QString CaptionOf(const QWidget* control) {
    if (const auto* button = qobject_cast<const QAbstractButton*>(control)) {
        return button->text();
    }
    if (const auto* label = qobject_cast<const QLabel*>(control)) {
        return label->text();
    }
    if (const auto* frame = qobject_cast<const QGroupBox*>(control)) {
        return frame->title();
    }
    if (const auto* box = qobject_cast<const QLineEdit*>(control)) {
        return box->text();
    }
    return {};
}

bool StandsAt(const QWidget* control, const QRect& twips, QString& message) {
    const QRect at(LeftTwips(control), TopTwips(control), WidthTwips(control),
                   HeightTwips(control));
    const bool within =
        std::abs(at.left() - twips.left()) < 15 && std::abs(at.top() - twips.top()) < 15 &&
        std::abs(at.width() - twips.width()) < 15 && std::abs(at.height() - twips.height()) < 15;
    message = QStringLiteral("%1 stands at %2, %3, %4 x %5 twips; expected %6, %7, %8 x %9")
                  .arg(control->objectName())
                  .arg(at.left())
                  .arg(at.top())
                  .arg(at.width())
                  .arg(at.height())
                  .arg(twips.left())
                  .arg(twips.top())
                  .arg(twips.width())
                  .arg(twips.height());
    return within;
}

bool LaidOutAs(const QWidget* window, const QString& name, const QRect& twips,
               const QString& caption, const QString& toolTip, QString& message) {
    const auto* control = window->findChild<QWidget*>(name);
    if (control == nullptr) {
        message = QStringLiteral("no control %1").arg(name);
        return false;
    }
    if (!StandsAt(control, twips, message)) {
        return false;
    }
    const auto differs = [&](const char* what, const QString& actual, const QString& expected) {
        message = QStringLiteral("%1 of %2: \"%3\", expected \"%4\"")
                      .arg(QLatin1String(what), name, actual, expected);
        return true;
    };
    if (control->toolTip() != toolTip && differs("tooltip", control->toolTip(), toolTip)) {
        return false;
    }
    if (CaptionOf(control) != caption && differs("caption", CaptionOf(control), caption)) {
        return false;
    }
    return true;
}

} // namespace ravelle::shell::testing
