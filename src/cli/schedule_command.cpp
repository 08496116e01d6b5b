// The "schedule" subcommand: computes the loan as the apr subcommand does and writes the figures
// of the printed schedule of payments as CSV, as the TIL screen's File, "Export Schedule as
// CSV..." does.
#include "cli/schedule_command.h"

#include "cli/apr_options.h"
#include "cli/case_options.h"
#include "cli/options.h"
#include "reports/schedule_csv.h"
#include "reports/schedule_report.h"
#include "shell/message_box.h"

#include <ostream>

namespace ravelle::cli {
namespace {

constexpr std::array<OptionDefinition, 2> kScheduleOptions{{
    {"csv", false},
    {"help", false},
}};

constexpr std::string_view kHelpHead =
    "Usage: ravelle-cli schedule --case FILE --csv [options]\n"
    "       ravelle-cli schedule --amount-financed AMOUNT --payments N --payment AMOUNT --csv\n"
    "                            [options]\n"
    "\n"
    "Writes the schedule of payments of a loan, computed as the apr command computes it, as CSV\n"
    "(RFC 4180) on standard output: a heading row, one row per payment with the figures of the\n"
    "printed schedule (amounts as plain numbers with two decimals), and a row of the totals.\n"
    "\n"
    "Options:\n";

constexpr std::string_view kHelpTail =
    "  --csv                      write the schedule as CSV (the only form so far)\n"
    "  --help                     this text\n"
    "\n"
    "Exit status: 0 when the schedule was written; 2 when the calculation was refused or gave no\n"
    "APR; 1 for a mistake on the command line or a case file that cannot be read or written.\n";

} // namespace

int RunScheduleCommand(std::span<const std::string> args, std::ostream& out, std::ostream& err) {
    return RunTellingUsageErrors("schedule", err, [&] {
        const ParsedOptions given =
            ParseOptions(args, {kAprLoanOptions, kCaseFileOptions, kScheduleOptions});
        if (given.Has("help")) {
            out << kHelpHead << kAprLoanOptionsHelp << kCaseFileOptionsHelp << kHelpTail;
            return kExitSuccess;
        }
        if (!given.Has("csv")) {
            throw UsageError("--csv is required: the schedule is written as CSV");
        }
        const std::optional<cases::CaseFile> opened = ReadCaseOption(given, cases::CaseKind::Til);
        const ParsedOptions options = opened ? WithTilCase(given, *opened) : given;
        AprOutcome outcome = RunAprCalculation(ReadAprRequest(options));
        SaveCaseOption(options, TilCaseOf(outcome, opened));
        for (const til::ShownMessage& message : outcome.host.shown) {
            err << shell::ShownText(message.text) << "\n\n";
        }
        // As the screen's export: no schedule without an APR.
        if (!outcome.aprFilled || outcome.loan.LessThanZeroProblem != til::kFalse ||
            outcome.loan.ReturnCode == 2) {
            err << "ravelle-cli schedule: the calculation gave no APR; no schedule was written\n";
            return kExitRefused;
        }
        reports::SetNumlinesFromPeriod(outcome.loan);
        out << reports::ScheduleCsv(outcome.loan);
        return kExitSuccess;
    });
}

} // namespace ravelle::cli
