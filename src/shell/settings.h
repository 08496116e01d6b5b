// Settings: the program's 30 text values, numbered 1 to 30, held for the whole run and mirrored
// line by line in the settings file "quenres.res" in the working directory. Every change is
// written to the file at once; the program stores settings nowhere else.
//
// The lines in use (all plain decimal text):
//    3  screen background colour (&H00BBGGRR& or a system colour, as a signed 32-bit number)
//    4  label text colour of the calculator screens (a colour)
//   10  perseverance factor of the APR search: 2, 4, 8 or 16
//   11  speed factor of the APR search: 1, 2, 4 or 8
//   12  font for printing: 0 Courier, 1 Times New Roman
//   18  vertical print offset, twips (installed value, never written)
//   21  paper tray: 0 default, 1 to 3 trays #1 to #3, 4 manual feed
//   25  main window top, twips      26  main window left, twips
// The other lines are carried through unchanged.
//
// A screen that changes a setting calls change(n, text): the value is set and the whole file is
// rewritten at once. Values are read as numbers with LeadingNumber or StrictInt32
// (common/number_reading.h), as the reading screen needs.
#pragma once

#include "common/failure.h"
#include "shell/settings_file.h"

#include <cstdint>
#include <string>

namespace ravelle::reports {
class PrinterService;
}

namespace ravelle::shell {

class Settings {
public:
    explicit Settings(SettingsFile file = SettingsFile());

    // Value `line` (1 to 30). Throws Failure 9 (subscript out of range) for other numbers.
    const std::string& value(int line) const;
    // Value `line` converted strictly to a 32-bit integer, as colours are read (lines 3 and 4).
    // Throws Failure 13 (type mismatch) or 6 (overflow) for a value that is no such number, with
    // the file and the line named (SettingsLineFailure).
    std::int32_t colour(int line) const;
    // Value `line` by leading-number reading (lines 10, 11, 12, 18, 21, 25, 26): 0 when the value
    // does not begin with a number.
    double number(int line) const;
    // Sets value `line` in memory only.
    void setValue(int line, std::string text);
    // Sets value `line` and writes the file at once. When the file cannot be written, notice 18
    // is shown, the earlier file stays as it was, the value stays changed in memory and the
    // answer is false.
    bool change(int line, std::string text);

    // Start-up's read: records the current printer's device name, then reads the 30 fields of
    // the file. On any failure it shows the untitled critical box "An error has occured in
    // Proceedure #5" with the failure's description, ends the program at once (EndProgramAtOnce)
    // and returns false; the values in memory are then unchanged.
    bool ReadSettingsFile(const reports::PrinterService& printers);
    // Writes values 1 to 30 as lines ended by CR LF. On failure: notice 18, false.
    //
    // A file whose lines hold more fields than lines (a comma in a line) was read with its later
    // values shifted; writing them back would move each into the wrong line and lose the last.
    // Such a file is never written: the first attempt shows notice 18 naming the file, every
    // later one returns false quietly, and the values stay changed in memory only.
    bool WriteSettingsFile();
    // True when the file read at start-up is kept as it is (see WriteSettingsFile).
    bool keepsFileAsItIs() const { return keepFileAsItIs_; }

    // The device name of the printer that was current when the settings were read; the print run
    // restores that printer after printing and updates the name.
    const std::string& StartupPrinterName() const { return startupPrinterName_; }
    void setStartupPrinterName(std::string name) { startupPrinterName_ = std::move(name); }

    const SettingsFile& file() const { return file_; }
    SettingsFile& file() { return file_; }
    const SettingsValues& values() const { return values_; }

private:
    SettingsFile file_;
    SettingsValues values_;
    std::string startupPrinterName_;
    bool keepFileAsItIs_ = false;
    bool keptFileReported_ = false;
};

// `failure`, met while using line `line` of the settings file `file`, with the file (as an
// absolute path) and the line put before its description, so that the notice tells the user what
// to repair: "Settings file "/home/ann/.config/ravelle/quenres.res", line 3: Type mismatch".
Failure SettingsLineFailure(const Failure& failure, const std::filesystem::path& file, int line);

} // namespace ravelle::shell
