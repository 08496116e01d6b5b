// The "print" subcommand: computes the loan as the apr subcommand does, then runs the same report
// code as the TIL screen's print buttons on the Qt printer surface, without a display.
#include "cli/print_command.h"

#include "cli/apr_options.h"
#include "cli/options.h"
#include "common/calendar_date.h"
#include "common/failure.h"
#include "reports/qt_printer_service.h"
#include "reports/qt_printer_surface.h"
#include "reports/report_frame.h"
#include "reports/schedule_report.h"
#include "reports/til_report.h"

#include <QApplication>
#include <QByteArray>

#include <algorithm>
#include <array>
#include <memory>
#include <ostream>
#include <vector>

namespace ravelle::cli {
namespace {

constexpr std::string_view kPrintHelpHead =
    "Usage: ravelle-cli print til|schedule --amount-financed AMOUNT --payments N --payment AMOUNT\n"
    "                         (--pdf FILE | --printer NAME) [options]\n"
    "\n"
    "Prints the TIL calculations report (til) or the schedule of payments (schedule) of a loan,\n"
    "computed as the apr command computes it, to a PDF file or to a system printer. No display\n"
    "is needed: without a Qt platform the offscreen one is used.\n"
    "\n"
    "Loan options:\n";

constexpr std::string_view kPrintHelpTail =
    "\n"
    "Print options:\n"
    "  --pdf FILE                 write the report to this PDF file (the built-in PDF printer)\n"
    "  --printer NAME             print on the system printer with this name\n"
    "  --copies N                 copies in the one document, 1 to 9 (default 1)\n"
    "  --case-line-1 TEXT         first case description line, up to 75 characters\n"
    "  --case-line-2 TEXT         second case description line, up to 75 characters\n"
    "  --font courier|times       report font of the TIL report (default courier); the schedule\n"
    "                             always prints in Courier New\n"
    "  --offset TWIPS             vertical print offset, as settings line 18 (default 0)\n"
    "  --help                     this text\n"
    "\n"
    "Exit status: 0 when the report was printed; 2 when the calculation was refused or gave no\n"
    "APR; 3 for a printing problem; 1 for a mistake on the command line.\n";

constexpr std::array<OptionSpec, 8> kPrintOptions{{
    {"pdf", true},
    {"printer", true},
    {"copies", true},
    {"case-line-1", true},
    {"case-line-2", true},
    {"font", true},
    {"offset", true},
    {"help", false},
}};

constexpr std::size_t kCaseLineMaxCharacters = 75;
constexpr std::array<std::string_view, 2> kReports{"til", "schedule"};
constexpr std::array<std::string_view, 2> kFontWords{"courier", "times"};

class CommandLineReportHost : public reports::ReportHost {
public:
    void ShowNotice(int number) override { notices.push_back(number); }
    std::vector<int> notices;
};

std::size_t CharacterCount(std::string_view text) {
    return static_cast<std::size_t>(std::count_if(text.begin(), text.end(), [](char c) {
        return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    }));
}

std::string CaseLine(const ParsedOptions& options, std::string_view name) {
    std::string line = options.Value(name).value_or("");
    if (CharacterCount(line) > kCaseLineMaxCharacters) {
        throw UsageError("--" + std::string(name) + ": a case line holds up to 75 characters");
    }
    return line;
}

// The messages the calculation showed, as the terminal prints them.
void PrintMessages(std::ostream& err, const til::MemoryTilHost& host) {
    for (const til::ShownMessage& message : host.shown) {
        std::string text;
        for (std::size_t i = 0; i < message.text.size(); ++i) {
            if (message.text[i] == '\r') {
                text += '\n';
                if (i + 1 < message.text.size() && message.text[i + 1] == '\n') {
                    ++i;
                }
            } else {
                text += message.text[i];
            }
        }
        err << text << "\n\n";
    }
}

// A Qt application for the printer surface when the program has none yet; offscreen when no
// platform is named.
std::unique_ptr<QApplication> StartQt() {
    if (QCoreApplication::instance() != nullptr) {
        return nullptr;
    }
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", QByteArray("offscreen"));
    }
    static int argc = 1;
    static char name[] = "ravelle-cli";
    static char* argv[] = {name, nullptr};
    return std::make_unique<QApplication>(argc, argv);
}

int Print(std::string_view report, const ParsedOptions& options, std::ostream& out,
          std::ostream& err) {
    const std::optional<std::string> pdf = options.Value("pdf");
    const std::optional<std::string> printer = options.Value("printer");
    if (pdf.has_value() == printer.has_value()) {
        throw UsageError("give either --pdf FILE or --printer NAME");
    }
    reports::PrintRunState state;
    state.PrintCopies = static_cast<std::int16_t>(
        WholeNumberOption("copies", options.Value("copies").value_or("1"), 1, 9));
    state.CaseLine1 = CaseLine(options, "case-line-1");
    state.CaseLine2 = CaseLine(options, "case-line-2");
    const std::string line12 =
        ChooseWord(options, "font", kFontWords, "courier") == "times" ? "1" : "0";
    const std::string line18 = std::to_string(
        WholeNumberOption("offset", options.Value("offset").value_or("0"), -32768, 32767));

    AprOutcome outcome = RunAprCalculation(ReadAprRequest(options));
    PrintMessages(err, outcome.host);
    if (!outcome.aprFilled || outcome.loan.LessThanZeroProblem == til::kTrue) {
        err << "ravelle-cli print: the calculation gave no APR; nothing was printed\n";
        return kExitRefused;
    }

    const std::unique_ptr<QApplication> application = StartQt();
    reports::QtPrinterService printers;
    try {
        printers.makeCurrent(pdf ? reports::kPdfPrinterName : *printer);
    } catch (const Failure&) {
        std::string known;
        for (const std::string& name : printers.printerNames()) {
            known += "\n  " + name;
        }
        throw UsageError("--printer \"" + *printer + "\" is not a printer of this system; the " +
                         "printers are:" + known);
    }
    reports::QtPrinterSurface surface(printers);
    if (pdf) {
        surface.setOutputFile(*pdf);
    }

    CommandLineReportHost host;
    reports::ReportContext context{state, host, line12, line18, TodayFromClock()};
    try {
        reports::SetUpPrinterForReport(surface);
    } catch (const Failure&) {
        host.ShowNotice(reports::kPrintingProblemNotice);
    }
    if (host.notices.empty()) {
        if (report == "til") {
            reports::PrintTILInfo(surface, outcome.loan, context);
        } else {
            reports::SetNumlinesFromPeriod(outcome.loan);
            reports::PrintScheduleNew(surface, outcome.loan, context);
        }
    }
    if (!host.notices.empty()) {
        err << "ravelle-cli print: Printing problem (notice " << host.notices.front() << ") on "
            << surface.deviceName() << "\n";
        return kExitPrintingProblem;
    }
    out << (report == "til" ? "TIL calculations report" : "Schedule of payments") << " printed to "
        << (pdf ? *pdf : surface.deviceName()) << "\n";
    return kExitSuccess;
}

} // namespace

int RunPrintCommand(std::span<const std::string> args, std::ostream& out, std::ostream& err) {
    std::vector<OptionSpec> specs(kAprLoanOptions.begin(), kAprLoanOptions.end());
    specs.insert(specs.end(), kPrintOptions.begin(), kPrintOptions.end());
    try {
        if (args.empty()) {
            err << kPrintHelpHead << kAprLoanOptionsHelp << kPrintHelpTail;
            return kExitUsage;
        }
        if (args[0] == "--help") {
            out << kPrintHelpHead << kAprLoanOptionsHelp << kPrintHelpTail;
            return kExitSuccess;
        }
        if (std::find(kReports.begin(), kReports.end(), args[0]) == kReports.end()) {
            throw UsageError("the report is til or schedule (not \"" + args[0] + "\")");
        }
        const ParsedOptions options = ParseOptions(args.subspan(1), specs);
        if (options.Has("help")) {
            out << kPrintHelpHead << kAprLoanOptionsHelp << kPrintHelpTail;
            return kExitSuccess;
        }
        return Print(args[0], options, out, err);
    } catch (const UsageError& error) {
        err << "ravelle-cli print: " << error.what()
            << "\n(ravelle-cli print --help lists the options)\n";
        return kExitUsage;
    }
}

} // namespace ravelle::cli
