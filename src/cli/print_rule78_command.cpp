// "print rule78": reads the case as the rule78 subcommand does, computes it as the screen's
// Calculate does, and prints the report the screen's print button prints.
#include "cli/print_rule78_command.h"

#include "cli/case_options.h"
#include "cli/options.h"
#include "cli/print_setup.h"
#include "cli/rule78_options.h"
#include "reports/rule78_report.h"
#include "shell/message_box.h"

#include <ostream>
#include <variant>

namespace ravelle::cli {
namespace {

constexpr const char* kHelpHead =
    "Usage: ravelle-cli print rule78 --finance-charge AMOUNT --begin DATE --refund DATE\n"
    "                                --end DATE (--pdf FILE | --printer NAME) [options]\n"
    "       ravelle-cli print rule78 --case FILE (--pdf FILE | --printer NAME) [options]\n"
    "\n"
    "Prints the Rule of 78s report of a case, computed as the rule78 command computes it, to a\n"
    "PDF file or to a system printer. No display is needed: without a Qt platform the offscreen\n"
    "one is used. --today also sets the date printed under the title.\n"
    "\n"
    "Case options:\n";

constexpr const char* kHelpExit =
    "\n"
    "Exit status: 0 when the report was printed; 2 when an entry or the dates were refused;\n"
    "3 for a printing problem; 1 for a mistake on the command line or a case file that cannot\n"
    "be read or written.\n";

void printHelp(std::ostream& stream) {
    stream << kHelpHead << kRule78CaseOptionsHelp << kCaseFileOptionsHelp << "\n"
           << kPrintOptionsHelp << kHelpExit;
}

int print(const ParsedOptions& given, std::ostream& out, std::ostream& err) {
    const std::optional<cases::CaseFile> opened = ReadCaseOption(given, cases::CaseKind::Rule78);
    const ParsedOptions options =
        opened ? WithCaseDescription(WithRule78Case(given, *opened), *opened) : given;
    PrintRequest request = ReadPrintRequest(options);
    const Rule78Case entries = ReadRule78Case(options, TodayFromClock());
    if (entries.EntryRefusal) {
        err << RefusalText(*entries.EntryRefusal) << "\nravelle-cli print: nothing was printed\n";
        return kExitRefused;
    }
    const rule78::Rule78Outcome outcome = rule78::ComputeRule78Refund(entries.Input);
    cases::CaseFile made =
        Rule78CaseOf(entries, std::get_if<rule78::Rule78Result>(&outcome), opened);
    made.description = {request.state.CaseLine1, request.state.CaseLine2};
    SaveCaseOption(options, made);
    if (const auto* rejection = std::get_if<rule78::Rule78Rejection>(&outcome)) {
        err << shell::ShownText(rejection->Message) << "\nravelle-cli print: nothing was printed\n";
        return kExitRefused;
    }
    const rule78::Rule78Result& result = std::get<rule78::Rule78Result>(outcome);
    return PrintOnQtPrinter(
        request, entries.Today, "Rule of 78s report",
        [&](reports::PrinterSurface& surface, reports::ReportContext& context) {
            reports::PrintR78Info(surface, result, context);
        },
        out, err);
}

} // namespace

int RunPrintRule78Command(std::span<const std::string> args, std::ostream& out, std::ostream& err) {
    return RunTellingUsageErrors("print rule78", err, [&] {
        const ParsedOptions options =
            ParseOptions(args, {kRule78CaseOptions, kCaseFileOptions, kPrintOptions});
        if (options.Has("help")) {
            printHelp(out);
            return kExitSuccess;
        }
        return print(options, out, err);
    });
}

} // namespace ravelle::cli
