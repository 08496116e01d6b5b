// A calculator screen's print runs in a test.
#include "screen_printing.h"

#include <QEvent>
#include <QtTest>

namespace ravelle::print::testing {

void ScreenPrinting::start(reports::PrinterService& printers, reports::PrinterSurface& surface,
                           reports::PrintRunState& state, shell::Settings& settings,
                           QWidget* mainMenu) {
    settings.setValue(12, "0");
    settings.setValue(18, "0");
    settings.setValue(21, "0");
    runner_ = std::make_unique<PrintRunner>(PrintServices{
        .printers = printers,
        .surface = surface,
        .state = state,
        .settings = settings,
        .mainMenu = mainMenu,
        .dialogs = &dialogs,
        .pdfFiles = &pdfFiles,
        .today = [] { return CalendarDate::FromYmd(2002, 3, 10); },
    });
}

void ScreenPrinting::press(QWidget* button) {
    QTest::mouseClick(button, Qt::LeftButton);
    Pump();
    Pump();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

QStringList ScreenPrinting::shownDialogs() const {
    QStringList names;
    for (const std::string& name : dialogs.shown()) {
        names << Qs(name);
    }
    return names;
}

ScriptedDialogs::Script OkCaseDescription(const QString& line1) {
    return [line1](QDialog& dialog) {
        if (!line1.isEmpty()) {
            TypeInto(dialog, "RefLine1", line1);
        }
        Click(dialog, "CommentsOK(0)");
    };
}

ScriptedDialogs::Script CancelCaseDescription() {
    return [](QDialog& dialog) { Click(dialog, "CommentsOK(1)"); };
}

ScriptedDialogs::Script PrintNow(int copies, const QString& printer) {
    return [copies, printer](QDialog& dialog) {
        if (!printer.isEmpty()) {
            ChoosePrinter(dialog, printer);
        }
        if (copies > 1) {
            const std::string copiesButton = "Command2(" + std::to_string(copies - 1) + ")";
            Click(dialog, copiesButton.c_str());
        }
        Click(dialog, "Command1(0)");
    };
}

QString Qs(const std::string& text) {
    return QString::fromStdString(text);
}

} // namespace ravelle::print::testing
