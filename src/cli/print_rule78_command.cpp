// "print rule78": reads the case as the rule78 subcommand does, computes it as the screen's
// Calculate does, and prints the report the screen's print button prints.
#include "cli/print_rule78_command.h"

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
    "\n"
    "Prints the Rule of 78s report of a case, computed as the rule78 command computes it, to a\n"
    "PDF file or to a system printer. No display is needed: without a Qt platform the offscreen\n"
    "one is used. --today also sets the date printed under the title.\n"
    "\n"
    "Case options:\n";

constexpr const char* kHelpExit =
    "\n"
    "Exit status: 0 when the report was printed; 2 when an entry or the dates were refused;\n"
    "3 for a printing problem; 1 for a mistake on the command line.\n";

void printHelp(std::ostream& stream) {
    stream << kHelpHead << kRule78CaseOptionsHelp << "\n" << kPrintOptionsHelp << kHelpExit;
}

int print(const ParsedOptions& options, std::ostream& out, std::ostream& err) {
    PrintRequest request = ReadPrintRequest(options);
    const Rule78Case entries = ReadRule78Case(options, TodayFromClock());
    if (entries.EntryRefusal) {
        err << RefusalText(*entries.EntryRefusal) << "\nravelle-cli print: nothing was printed\n";
        return kExitRefused;
    }
    const rule78::Rule78Outcome outcome = rule78::ComputeRule78Refund(entries.Input);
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
        const ParsedOptions options = ParseOptions(args, {kRule78CaseOptions, kPrintOptions});
        if (options.Has("help")) {
            printHelp(out);
            return kExitSuccess;
        }
        return print(options, out, err);
    });
}

} // namespace ravelle::cli
