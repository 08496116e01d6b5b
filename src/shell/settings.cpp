// The settings record: values by number, the start-up read and the write after every change.
#include "shell/settings.h"

#include "common/failure.h"
#include "common/number_reading.h"
#include "reports/printer_service.h"
#include "shell/message_box.h"
#include "shell/notices.h"
#include "shell/program_end.h"

namespace ravelle::shell {

namespace {
std::size_t IndexOf(int line) {
    if (line < 1 || line > kSettingsCount) {
        throw failure::subscriptOutOfRange();
    }
    return static_cast<std::size_t>(line - 1);
}
} // namespace

Settings::Settings(SettingsFile file) : file_(std::move(file)) {}

const std::string& Settings::value(int line) const {
    return values_[IndexOf(line)];
}

std::int32_t Settings::colour(int line) const {
    return StrictInt32(value(line));
}

double Settings::number(int line) const {
    return LeadingNumber(value(line));
}

void Settings::setValue(int line, std::string text) {
    values_[IndexOf(line)] = std::move(text);
}

bool Settings::change(int line, std::string text) {
    setValue(line, std::move(text));
    return WriteSettingsFile();
}

bool Settings::ReadSettingsFile(const reports::PrinterService& printers) {
    try {
        std::string printerName = printers.currentPrinterName();
        SettingsValues values = file_.readFields();
        startupPrinterName_ = std::move(printerName);
        values_ = std::move(values);
        return true;
    } catch (const std::exception& caught) {
        ShowMessageBox("An error has occured in Proceedure #5\r" + FailureOf(caught).description(),
                       style::kCritical);
        EndProgramAtOnce();
        return false;
    }
}

bool Settings::WriteSettingsFile() {
    try {
        file_.write(values_);
        return true;
    } catch (const std::exception& caught) {
        ShowNotice(18, FailureOf(caught));
        return false;
    }
}

} // namespace ravelle::shell
