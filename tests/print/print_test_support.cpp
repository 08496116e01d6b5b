// Test support for the print dialogs and the print run.
#include "print_test_support.h"

#include "print/form1.h"

#include <QApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QWidget>
#include <QtTest>

#include <algorithm>

namespace ravelle::print::testing {

// The first name becomes current; an empty list starts with an empty current name.
FakePrinters::FakePrinters(std::vector<std::string> names)
    : names_(std::move(names)), current_(names_.empty() ? "" : names_.front()) {}

std::string FakePrinters::currentPrinterName() const {
    // A failure set by failCurrentName is thrown on every call until it is cleared with nullopt.
    if (currentFails_) {
        throw *currentFails_;
    }
    return current_;
}

void FakePrinters::makeCurrent(const std::string& deviceName) {
    // An unknown name throws invalidCall and changes nothing. A known name is recorded even when
    // it is already current.
    if (std::find(names_.begin(), names_.end(), deviceName) == names_.end()) {
        throw failure::invalidCall();
    }
    current_ = deviceName;
    madeCurrent_.push_back(deviceName);
}

// The name is recorded before the script runs. With no script queued the dialog is only counted,
// and the check below closes it.
void ScriptedDialogs::showModal(QDialog& dialog) {
    shown_.push_back(dialog.objectName().toStdString());
    ShowActive(dialog);
    if (scripts_.empty()) {
        ++unscripted_;
    } else {
        Script script = std::move(scripts_.front());
        scripts_.pop_front();
        script(dialog);
        Pump();
    }
    // A dialog still visible after its script is counted and closed with Rejected, so showModal
    // always returns.
    if (dialog.isVisible()) {
        ++leftOpen_;
        dialog.done(QDialog::Rejected);
    }
}

std::optional<std::string> ScriptedPdfFiles::choosePdfFile(QWidget*,
                                                           const std::string& suggestedName) {
    // Every suggested name is recorded, even when the queue is empty and the answer is nullopt.
    suggested_.push_back(suggestedName);
    if (answers_.empty()) {
        return std::nullopt;
    }
    std::optional<std::string> answer = std::move(answers_.front());
    answers_.pop_front();
    return answer;
}

void Pump() {
    // Ten fixed rounds; events posted while one round is handled are dealt with in the next, up to
    // ten rounds.
    for (int round = 0; round < 10; ++round) {
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
    }
}

void ShowActive(QWidget& window) {
    window.show();
    window.activateWindow();
    // A window that does not become active only causes a warning, and the script still runs on it.
    if (!QTest::qWaitForWindowActive(&window)) {
        qWarning("the dialog %s did not become active", qPrintable(window.objectName()));
    }
    Pump();
}

namespace {

// A missing control gives a warning and null, so Click and TypeInto then do nothing.
QWidget* child(QDialog& dialog, const char* objectName) {
    auto* widget = dialog.findChild<QWidget*>(QString::fromLatin1(objectName));
    if (widget == nullptr) {
        qWarning("no control %s on %s", objectName, qPrintable(dialog.objectName()));
    }
    return widget;
}

} // namespace

void Click(QDialog& dialog, const char* objectName) {
    if (QWidget* button = child(dialog, objectName)) {
        QTest::mouseClick(button, Qt::LeftButton);
        Pump();
    }
}

void PressKey(QDialog& dialog, int key) {
    // Keys go to the widget with the focus, or to the dialog when no widget has it.
    QWidget* target = QApplication::focusWidget();
    QTest::keyClick(target != nullptr ? target : &dialog, Qt::Key(key));
    Pump();
}

void TypeInto(QDialog& dialog, const char* objectName, const QString& text) {
    if (auto* box = qobject_cast<QLineEdit*>(child(dialog, objectName))) {
        // The focus arrives as if by Tab, and selectAll makes the typed text replace what the
        // field held.
        box->setFocus(Qt::TabFocusReason);
        Pump();
        box->selectAll();
        QTest::keyClicks(box, text);
        Pump();
    }
}

void ChoosePrinter(QDialog& dialog, const QString& name) {
    auto* form = qobject_cast<Form1*>(&dialog);
    if (form == nullptr) {
        qWarning("not the Print Document dialog");
        return;
    }
    QListWidget* list = form->controls().Combo1->list();
    const QList<QListWidgetItem*> items = list->findItems(name, Qt::MatchExactly);
    if (items.isEmpty()) {
        qWarning("no printer %s in the list", qPrintable(name));
        return;
    }
    // Clicks the centre of the item's rectangle on the list viewport, so the choice takes the same
    // mouse path as a user's click.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                      list->visualItemRect(items.front()).center());
    Pump();
}

PrintFixture::PrintFixture()
    : settings(
          shell::SettingsFile(directory.filePath(QStringLiteral("quenres.res")).toStdString())),
      mainMenu(std::make_unique<QWidget>()) {
    for (int line = 1; line <= 30; ++line) {
        settings.setValue(line, std::string(1, 'v').append(std::to_string(line)));
    }
    settings.setValue(12, "0");
    settings.setValue(18, "0");
    settings.setValue(21, "0");
    mainMenu->setObjectName(QStringLiteral("FrmWelcome"));
    mainMenu->setGeometry(150, 100, 640, 480);
}

PrintFixture::~PrintFixture() = default;

std::string PrintFixture::writtenSetting(int line) const {
    try {
        // Settings lines count from 1; a read that throws std::exception gives an empty string.
        return settings.file().readLines()[static_cast<std::size_t>(line - 1)];
    } catch (const std::exception&) {
        return {};
    }
}

PrintServices PrintFixture::services() {
    return {
        .printers = printers,
        .surface = surface,
        .state = state,
        .settings = settings,
        .mainMenu = mainMenu.get(),
        .dialogs = &dialogs,
        .pdfFiles = &pdfFiles,
        .today = [] { return CalendarDate::FromYmd(2002, 3, 10); },
    };
}

PrintRunner& PrintFixture::runner() {
    // Built on first use, so tests can set state and printers first. Later calls return the same
    // runner, which aSecondRunDuringARunIsIgnored relies on.
    if (!runner_) {
        runner_ = std::make_unique<PrintRunner>(services());
    }
    return *runner_;
}

} // namespace ravelle::print::testing
