// A calculator screen's print runs in a test: a print runner over the test's printers, surface,
// print-run state and settings, its dialogs answered by scripts, and the scripts a user's answers
// to the two print dialogs make.
#pragma once

#include "print_test_support.h"

#include <QStringList>

#include <memory>
#include <string>

namespace ravelle::print::testing {

class ScreenPrinting {
public:
    ScreenPrinting() = default;
    ScreenPrinting(const ScreenPrinting&) = delete;
    ScreenPrinting& operator=(const ScreenPrinting&) = delete;

    // Makes the print runner: settings lines 12, 18 and 21 "0" (Courier New, no offset, the
    // first tray), the dialogs beside `mainMenu`, and 10 March 2002 as today.
    void start(reports::PrinterService& printers, reports::PrinterSurface& surface,
               reports::PrintRunState& state, shell::Settings& settings, QWidget* mainMenu);
    PrintRunner& runner() { return *runner_; }

    // Clicks a screen's button and handles everything that follows it.
    static void press(QWidget* button);
    // The object names of the dialogs shown, in order.
    QStringList shownDialogs() const;

    ScriptedDialogs dialogs;
    ScriptedPdfFiles pdfFiles;

private:
    std::unique_ptr<PrintRunner> runner_;
};

// Case Description: `line1` typed (when given), then OK; or Cancel.
ScriptedDialogs::Script OkCaseDescription(const QString& line1 = {});
ScriptedDialogs::Script CancelCaseDescription();
// Print Document: `printer` chosen (when given), `copies` chosen, then Print Now.
ScriptedDialogs::Script PrintNow(int copies = 1, const QString& printer = {});

QString Qs(const std::string& text);

} // namespace ravelle::print::testing
