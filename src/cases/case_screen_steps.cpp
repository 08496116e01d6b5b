// The calculator screens' shared case-file steps.
#include "cases/case_screen_steps.h"

#include "shell/file_dialog.h"
#include "shell/message_box.h"
#include "shell/text_file.h"

#include <exception>
#include <string_view>
#include <variant>

namespace ravelle::cases {

CaseForScreen ReadCaseForScreen(const std::filesystem::path& file, const CalendarDate& today,
                                CaseKind kind, const OpenElsewhere& openElsewhere) {
    CaseReading reading = ReadCaseFile(file, today);
    if (auto* refusal = std::get_if<CaseFileRefusal>(&reading)) {
        return {.refusal = std::move(refusal->message)};
    }
    CaseFile& caseFile = std::get<CaseFile>(reading);
    if (caseFile.kind() == kind) {
        return {.caseFile = std::move(caseFile)};
    }
    if (openElsewhere && openElsewhere(caseFile.kind(), file)) {
        return {.handedOn = true};
    }
    return {.refusal = "The case file \"" + file.string() + "\" holds a " +
                       std::string(KindScreenName(caseFile.kind())) +
                       " case; open it on that screen."};
}

std::optional<std::string> SaveCaseFile(const std::filesystem::path& file,
                                        const CaseFile& caseFile) {
    try {
        WriteCaseFile(file, caseFile);
        return std::nullopt;
    } catch (const std::exception& failure) {
        return SaveFailureMessage(file, failure);
    }
}

void ShowCaseProblem(const std::string& message) {
    shell::ShowMessageBox(message, shell::style::kCritical, kCaseFileTitle);
}

void ExportScheduleCsv(const std::optional<std::filesystem::path>& caseFile,
                       const std::filesystem::path& home, const std::string& csv) {
    const std::filesystem::path suggestion =
        caseFile ? std::filesystem::path(*caseFile).replace_extension(".csv")
                 : home / "Schedule of Payments.csv";
    const std::optional<std::filesystem::path> chosen = shell::ChooseFile({
        .purpose = shell::FileDialogRequest::Purpose::Save,
        .title = "Export Schedule as CSV",
        .suggestion = suggestion,
        .filter = "CSV files (*.csv)",
        .defaultSuffix = "csv",
    });
    if (!chosen) {
        return;
    }
    try {
        shell::ReplaceFile(*chosen, csv);
    } catch (const std::exception& failure) {
        ShowCaseProblem("The schedule could not be written to \"" + chosen->string() +
                        "\".\r\n\r\n" + failure.what() + ".");
    }
}

} // namespace ravelle::cases
