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

// The failure number of a file that is not laid out as the program writes it.
constexpr int kInvalidFileFormat = 321;

std::string AbsolutePath(const std::filesystem::path& file) {
    std::error_code error;
    const std::filesystem::path absolute = std::filesystem::absolute(file, error);
    return (error ? file : absolute).lexically_normal().string();
}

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
    const std::string& text = value(line);
    try {
        return StrictInt32(text);
    } catch (const Failure& failure) {
        throw SettingsLineFailure(failure, file_.path(), line);
    }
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
        SettingsFile::Contents contents = file_.read();
        startupPrinterName_ = std::move(printerName);
        values_ = std::move(contents.values);
        keepFileAsItIs_ = contents.shifted;
        return true;
    } catch (const std::exception& caught) {
        ShowMessageBox("An error has occured in Proceedure #5\r" + FailureOf(caught).description(),
                       style::kCritical);
        EndProgramAtOnce();
        return false;
    }
}

bool Settings::WriteSettingsFile() {
    if (keepFileAsItIs_) {
        if (!keptFileReported_) {
            keptFileReported_ = true;
            ShowNotice(18, Failure(kInvalidFileFormat,
                                   "Settings file \"" + AbsolutePath(file_.path()) +
                                       "\": a line holds more than one value (a comma), so the "
                                       "file is kept as it is and not saved: Invalid file format"));
        }
        return false;
    }
    try {
        file_.write(values_);
        return true;
    } catch (const std::exception& caught) {
        ShowNotice(18, FailureOf(caught));
        return false;
    }
}

Failure SettingsLineFailure(const Failure& failure, const std::filesystem::path& file, int line) {
    return Failure(failure.number(), "Settings file \"" + AbsolutePath(file) + "\", line " +
                                         std::to_string(line) + ": " + failure.description());
}

} // namespace ravelle::shell
