// Fuzz target: the settings file "quenres.res" and the settings record read from it. The input is
// the file's contents. What must hold:
//   - the field reader and the line reader give 30 values without line ends, or fail with 62
//     (input past end of file) and nothing else; a file with 30 lines always has 30 fields;
//   - reading through the file gives what reading the text gives;
//   - the start-up read fills the record exactly when the fields can be read, and otherwise shows
//     its one message, ends the program and leaves the record empty;
//   - every value converts as its readers convert it: a finite leading number, and a colour that
//     is a 32-bit integer or fails with 13 or 6;
//   - a file whose lines hold more values than lines (a comma) is never written over, and says
//     so once; otherwise value n is line n, and a file that is read and written back reads the
//     same: exactly when no value holds a comma or begins with a blank (the values the program
//     writes), and after one write in any case.
#include "fuzz_check.h"
#include "scratch_file.h"

#include "common/failure.h"
#include "reports/printer_service.h"
#include "shell/settings.h"
#include "shell/settings_file.h"
#include "shell/testing/scripted_message_boxes.h"
#include "shell/text_file.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

namespace {

using namespace ravelle;
using fuzz::Check;
using fuzz::CheckEqual;
using fuzz::Quoted;
using shell::kSettingsCount;
using shell::SettingsValues;

constexpr const char* kPrinterName = "Office Laser";

class OnePrinter : public reports::PrinterService {
public:
    std::vector<std::string> printerNames() const override { return {kPrinterName}; }
    std::string currentPrinterName() const override { return kPrinterName; }
    void makeCurrent(const std::string&) override {}
};

template <typename Read>
auto readOrPastEnd(const Read& read, std::string_view what)
    -> std::optional<std::invoke_result_t<Read>> {
    try {
        return read();
    } catch (const Failure& failure) {
        CheckEqual(62, failure.number(), what);
        return std::nullopt;
    }
}

std::optional<std::vector<std::string>> asVector(const std::optional<SettingsValues>& values) {
    if (!values) {
        return std::nullopt;
    }
    return std::vector<std::string>(values->begin(), values->end());
}

std::string joined(const std::vector<std::string>& values) {
    std::string text;
    for (const std::string& value : values) {
        text += Quoted(value) + " ";
    }
    return text;
}

void checkValues(const std::optional<std::vector<std::string>>& values, std::string_view what) {
    if (!values) {
        return;
    }
    CheckEqual(static_cast<std::size_t>(kSettingsCount), values->size(), what);
    for (const std::string& value : *values) {
        Check(value.find_first_of("\r\n") == std::string::npos, what, Quoted(value));
    }
}

bool isPlain(const SettingsValues& values) {
    for (const std::string& value : values) {
        if (value.find(',') != std::string::npos ||
            (!value.empty() && (value[0] == ' ' || value[0] == '\t'))) {
            return false;
        }
    }
    return true;
}

// Writes the record to the file and reads both ways back.
SettingsValues writeAndReadBack(shell::Settings& settings) {
    Check(settings.WriteSettingsFile(), "the settings file can be written");
    std::string expected;
    for (const std::string& value : settings.values()) {
        expected += value + "\r\n";
    }
    CheckEqual(expected, shell::ReadWholeFile(settings.file().path()),
               "the settings file holds the 30 values as lines ended by CR LF");
    const SettingsValues lines = settings.file().readLines();
    CheckEqual(joined({settings.values().begin(), settings.values().end()}),
               joined({lines.begin(), lines.end()}), "a written file's lines are the values");
    return settings.file().readFields();
}

void checkConversions(const shell::Settings& settings) {
    for (int line = 1; line <= kSettingsCount; ++line) {
        Check(std::isfinite(settings.number(line)), "a setting's leading number is finite",
              Quoted(settings.value(line)));
        try {
            settings.colour(line);
        } catch (const Failure& failure) {
            Check(failure.number() == 13 || failure.number() == 6,
                  "a colour that cannot be read is a type mismatch or an overflow",
                  Quoted(settings.value(line)));
        }
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);

    const auto fields = readOrPastEnd([&] { return shell::ReadFields(text, kSettingsCount); },
                                      "reading fields fails only past the end");
    const auto lines = readOrPastEnd([&] { return shell::ReadLines(text, kSettingsCount); },
                                     "reading lines fails only past the end");
    checkValues(fields, "30 fields without line ends");
    checkValues(lines, "30 lines without line ends");
    Check(!lines || fields, "a file of 30 lines has 30 fields");

    const shell::SettingsFile file(fuzz::WriteScratchFile(shell::kSettingsFileName, text));
    const auto fileFields =
        asVector(readOrPastEnd([&] { return file.readFields(); }, "file fields"));
    const auto fileLines = asVector(readOrPastEnd([&] { return file.readLines(); }, "file lines"));
    Check(fields == fileFields, "the file's fields are the text's fields");
    Check(lines == fileLines, "the file's lines are the text's lines");

    shell::testing::ScriptedMessageBoxes boxes;
    shell::testing::RecordedProgramEnd programEnd;
    shell::Settings settings(file);
    const OnePrinter printer;
    const bool read = settings.ReadSettingsFile(printer);
    CheckEqual(fields.has_value(), read, "the start-up read succeeds when the fields can be read");
    if (!read) {
        Check(boxes.shown().size() == 1 &&
                  boxes.shown()[0].text ==
                      "An error has occured in Proceedure #5\rInput past end of file",
              "a short settings file shows its one message");
        Check(programEnd.ended(), "a short settings file ends the program");
        for (int line = 1; line <= kSettingsCount; ++line) {
            Check(settings.value(line).empty(), "a failed read leaves the record empty");
        }
        return 0;
    }
    Check(boxes.shown().empty() && !programEnd.ended(), "a full settings file starts quietly");
    CheckEqual(std::string(kPrinterName), settings.StartupPrinterName(),
               "the start-up read records the current printer");
    CheckEqual(joined(*fields), joined({settings.values().begin(), settings.values().end()}),
               "the record holds the file's fields");
    checkConversions(settings);

    if (settings.keepsFileAsItIs()) {
        // A line holding a comma shifted the later values: the file is never written over.
        boxes.clear();
        Check(!settings.WriteSettingsFile() && !settings.WriteSettingsFile(),
              "a file whose values are shifted is not written");
        Check(boxes.shown().size() == 1 && boxes.shown()[0].title == "Sorry, but ...",
              "the first refused write shows notice 18, the next nothing");
        CheckEqual(text, shell::ReadWholeFile(file.path()), "a shifted file stays as it was");
        return 0;
    }
    if (lines) {
        // Unshifted, value n comes from line n: the line without the blanks before it, or what
        // its quotes hold.
        for (std::size_t i = 0; i < lines->size(); ++i) {
            const std::string& line = (*lines)[i];
            const std::size_t start = std::min(line.find_first_not_of(" \t"), line.size());
            Check(line.compare(start, std::string::npos, (*fields)[i]) == 0 || line[start] == '"',
                  "an unshifted file's values are its lines", Quoted(line));
        }
    }

    const bool plain = isPlain(settings.values());
    const SettingsValues first = settings.values();
    const SettingsValues readBack = writeAndReadBack(settings);
    if (plain) {
        CheckEqual(joined({first.begin(), first.end()}), joined({readBack.begin(), readBack.end()}),
                   "a file read and written back reads the same");
    }
    // Whatever the file held, once written it reads back as it is, unless a quoted value held a
    // comma, which the written line no longer quotes.
    if (file.read().shifted) {
        return 0;
    }
    for (int line = 1; line <= kSettingsCount; ++line) {
        settings.setValue(line, readBack[static_cast<std::size_t>(line - 1)]);
    }
    const SettingsValues again = writeAndReadBack(settings);
    CheckEqual(joined({readBack.begin(), readBack.end()}), joined({again.begin(), again.end()}),
               "a written settings file reads back as written");
    return 0;
}
