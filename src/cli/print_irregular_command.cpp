// "print irregular": reads the transaction as the irregular subcommand does, computes it by the
// Appendix J engine, judges the disclosure, and prints the Irregular Payments screen's reports.
#include "cli/print_irregular_command.h"

#include "calc/appj/appj_engine.h"
#include "calc/tolerance/disclosure_tolerance.h"
#include "cli/irregular_input.h"
#include "cli/options.h"
#include "cli/print_setup.h"
#include "reports/irregular_report.h"

#include <array>
#include <ostream>
#include <variant>

namespace ravelle::cli {
namespace {

constexpr std::array<OptionDefinition, 2> kIrregularPrintOptions{{
    {"input", true},
    {"report", true},
}};

constexpr const char* kHelpHead =
    "Usage: ravelle-cli print irregular --input FILE|- (--pdf FILE | --printer NAME) [options]\n"
    "\n"
    "Prints the calculations report and the schedule of payments of a transaction with any\n"
    "advances and payments, read from the JSON file that ravelle-cli irregular reads (see\n"
    "ravelle-cli irregular --help) and computed by the actuarial method of Regulation Z,\n"
    "Appendix J, to a PDF file or to a system printer. No display is needed: without a Qt\n"
    "platform the offscreen one is used.\n"
    "\n"
    "Transaction options:\n"
    "  --input FILE               the transaction; - reads standard input\n"
    "  --report WHICH             both (default: the calculations, then the schedule from a\n"
    "                             new page, in one document), calculations or schedule\n"
    "\n";

constexpr const char* kHelpExit =
    "\n"
    "Both reports print in the report font (--font). Exit status: 0 when the report was\n"
    "printed; 2 when the input or the transaction was refused; 3 for a printing problem; 1 for\n"
    "a mistake on the command line.\n";

void printHelp(std::ostream& stream) {
    stream << kHelpHead << kPrintOptionsHelp << kHelpExit;
}

int refuse(const std::string& message, std::ostream& err) {
    err << "ravelle-cli print irregular: " << message
        << "\nravelle-cli print: nothing was printed\n";
    return kExitRefused;
}

int print(const ParsedOptions& options, std::ostream& out, std::ostream& err) {
    const std::optional<std::string> path = options.Value("input");
    if (!path || path->empty()) {
        throw UsageError("--input is required: a JSON file, or - for standard input");
    }
    const std::string report = options.Value("report").value_or("both");
    if (report != "both" && report != "calculations" && report != "schedule") {
        throw UsageError("--report is both, calculations or schedule (not \"" + report + "\")");
    }
    PrintRequest request = ReadPrintRequest(options);

    const std::variant<std::string, InputRefusal> text = ReadIrregularInput(*path);
    if (const InputRefusal* refusal = std::get_if<InputRefusal>(&text)) {
        return refuse(refusal->message, err);
    }
    const CalendarDate today = TodayFromClock();
    const std::variant<IrregularRequest, InputRefusal> read =
        ReadIrregularRequest(std::get<std::string>(text), today);
    if (const InputRefusal* refusal = std::get_if<InputRefusal>(&read)) {
        return refuse(refusal->message, err);
    }
    const IrregularRequest& transaction = std::get<IrregularRequest>(read);
    const appj::Outcome<appj::AppjResult> computed = appj::ComputeAppj(transaction.transaction);
    if (const appj::Refusal* refusal = std::get_if<appj::Refusal>(&computed)) {
        const std::string where = refusal->line && *refusal->line < transaction.linePaths.size()
                                      ? transaction.linePaths[*refusal->line] + ": "
                                      : std::string();
        return refuse(where + refusal->message, err);
    }
    const appj::AppjResult& result = std::get<appj::AppjResult>(computed);
    const tolerance::Verdicts verdicts = tolerance::JudgeDisclosure(result, transaction.disclosed);
    const reports::IrregularReportData data{transaction.transaction, result, transaction.disclosed,
                                            verdicts};
    const char* name = report == "calculations" ? "Irregular payments calculations report"
                       : report == "schedule"   ? "Irregular payments schedule of payments"
                                                : "Irregular payments calculations and schedule";
    return PrintOnQtPrinter(
        request, today, name,
        [&](reports::PrinterSurface& surface, reports::ReportContext& context) {
            if (report == "calculations") {
                reports::PrintIrregularCalculations(surface, data, context);
            } else if (report == "schedule") {
                reports::PrintIrregularSchedule(surface, data, context);
            } else {
                reports::PrintIrregularCalculationsAndSchedule(surface, data, context);
            }
        },
        out, err);
}

} // namespace

int RunPrintIrregularCommand(std::span<const std::string> args, std::ostream& out,
                             std::ostream& err) {
    return RunTellingUsageErrors("print irregular", err, [&] {
        const ParsedOptions options = ParseOptions(args, {kIrregularPrintOptions, kPrintOptions});
        if (options.Has("help")) {
            printHelp(out);
            return kExitSuccess;
        }
        return print(options, out, err);
    });
}

} // namespace ravelle::cli
