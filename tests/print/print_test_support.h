// Test support for the print dialogs and the print run: a printer list whose calls can fail,
// dialogs shown without blocking and answered by scripts, an answered PDF save dialog, and a
// fixture with settings on a temporary file, scripted message boxes and a recording surface.
#pragma once

#include "common/failure.h"
#include "print/print_run.h"
#include "print/print_seams.h"
#include "reports/print_run_state.h"
#include "reports/printer_service.h"
#include "reports/recording_surface.h"
#include "shell/settings.h"
#include "shell/testing/scripted_message_boxes.h"

#include <QDialog>
#include <QTemporaryDir>

#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class QWidget;

namespace ravelle::print::testing {

// A printer list of fixed names with a current printer; its current name can be made to fail.
class FakePrinters : public reports::PrinterService {
public:
    explicit FakePrinters(std::vector<std::string> names = {"Office Laser", "Back Room",
                                                            reports::kPdfPrinterName});

    std::vector<std::string> printerNames() const override { return names_; }
    std::string currentPrinterName() const override;
    void makeCurrent(const std::string& deviceName) override;

    // From now on currentPrinterName() throws `failure` (nothing: it answers again).
    void failCurrentName(std::optional<Failure> failure) { currentFails_ = std::move(failure); }
    // Every printer made current, in order.
    const std::vector<std::string>& madeCurrent() const { return madeCurrent_; }

private:
    std::vector<std::string> names_;
    std::string current_;
    std::optional<Failure> currentFails_;
    std::vector<std::string> madeCurrent_;
};

// Shows each dialog modeless, active, and plays the next queued script on it. A script must
// close its dialog; one left open is counted and closed as rejected, so no test can hang.
class ScriptedDialogs : public ModalDialogs {
public:
    using Script = std::function<void(QDialog&)>;

    void then(Script script) { scripts_.push_back(std::move(script)); }
    void showModal(QDialog& dialog) override;

    // The object names of the dialogs shown, in order ("FrmComment", "Form1").
    const std::vector<std::string>& shown() const { return shown_; }
    int leftOpen() const { return leftOpen_; }
    int unscripted() const { return unscripted_; }

private:
    std::deque<Script> scripts_;
    std::vector<std::string> shown_;
    int leftOpen_ = 0;
    int unscripted_ = 0;
};

// Answers the PDF save dialog from a queue (nothing: Cancel); with the queue empty, Cancel.
class ScriptedPdfFiles : public PdfFileChooser {
public:
    void answerNext(std::optional<std::string> path) { answers_.push_back(std::move(path)); }
    std::optional<std::string> choosePdfFile(QWidget* parent,
                                             const std::string& suggestedName) override;
    const std::vector<std::string>& suggested() const { return suggested_; }

private:
    std::deque<std::optional<std::string>> answers_;
    std::vector<std::string> suggested_;
};

// Handles pending events, synthetic keys included, until nothing queued is left.
void Pump();

// Shows `window`, makes it the active window (a warning when it does not become active) and pumps.
void ShowActive(QWidget& window);

// Scripts: press a button of a dialog by object name, and press keys on the focused control.
void Click(QDialog& dialog, const char* objectName);
void PressKey(QDialog& dialog, int key);
// Gives `objectName` the focus as Tab would, types `text` over its selection and pumps.
void TypeInto(QDialog& dialog, const char* objectName, const QString& text);
// Clicks the row of the Print Document dialog's printer list that shows `name`.
void ChoosePrinter(QDialog& dialog, const QString& name);

// Settings on a temporary file (line 12 "0", 18 "0", 21 "0", the others numbered text), the
// print-run state, a printer list, a recording surface and scripted boxes and dialogs.
class PrintFixture {
public:
    PrintFixture();
    ~PrintFixture();

    // The settings file's line as last written ("" when never written).
    std::string writtenSetting(int line) const;

    // All of the below as the print runner and the Print Document dialog take them; the reports
    // are dated 10 March 2002.
    PrintServices services();
    // The print runner over services(), made at first use.
    PrintRunner& runner();

    QTemporaryDir directory;
    shell::Settings settings;
    shell::testing::ScriptedMessageBoxes boxes;
    reports::PrintRunState state;
    FakePrinters printers;
    reports::RecordingSurface surface{"Recording Printer"};
    ScriptedDialogs dialogs;
    ScriptedPdfFiles pdfFiles;
    std::unique_ptr<QWidget> mainMenu;

private:
    std::unique_ptr<PrintRunner> runner_;
};

} // namespace ravelle::print::testing
