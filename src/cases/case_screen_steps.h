// The steps the calculator screens share for their case files: reading one for the screen of a
// kind (a case of another kind handed on to its own screen), saving one, reporting a problem,
// and exporting the schedule as CSV.
#pragma once

#include "cases/case_file.h"

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

namespace ravelle::cases {

// Opens a case of `kind` on its own screen; true when that screen took it.
using OpenElsewhere = std::function<bool(CaseKind kind, const std::filesystem::path& file)>;

// A case file as a screen of one kind reads it: exactly one of the three holds.
struct CaseForScreen {
    std::optional<CaseFile> caseFile;   // the screen's own kind, to be shown
    std::optional<std::string> refusal; // the message for the user, naming the file
    bool handedOn = false;              // another kind, opened on its own screen
};

// Reads `file` for the screen of `kind`. A case of another kind goes to `openElsewhere`; when
// nothing takes it, the refusal says which screen it is for.
CaseForScreen ReadCaseForScreen(const std::filesystem::path& file, const CalendarDate& today,
                                CaseKind kind, const OpenElsewhere& openElsewhere);

// Writes the case as WriteCaseFile does; the message of a failed save, or nothing.
std::optional<std::string> SaveCaseFile(const std::filesystem::path& file,
                                        const CaseFile& caseFile);

// A refused case file, a failed save or export: a critical message box titled "Case File".
void ShowCaseProblem(const std::string& message);

// "Export Schedule as CSV": the save dialog, starting beside the case's file (`caseFile`, with
// the extension .csv) or at "Schedule of Payments.csv" in `home`, then `csv` written to the file
// chosen; a failure to write is shown.
void ExportScheduleCsv(const std::optional<std::filesystem::path>& caseFile,
                       const std::filesystem::path& home, const std::string& csv);

} // namespace ravelle::cases
