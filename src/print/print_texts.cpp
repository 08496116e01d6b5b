// The print dialogs' texts.
#include "print/print_texts.h"

namespace ravelle::print {
namespace {

constexpr std::string_view kNewLine = "\r\n";
constexpr std::string_view kBlankLine = "\r\n\r\n";
constexpr std::string_view kExampleIndent = "    ";

} // namespace

std::string TrayUnavailableText(std::string_view trayText) {
    return "Windows reports that " + std::string(trayText) +
           " as a paper source is not available for your printer.";
}

std::string PrinterSetupQuestion() {
    return std::string("This displays the Windows Printer Setup Dialog Box.  It is provided for "
                       "the curious.  You should not need to use the Windows Printer Setup "
                       "Dialog because the program is generally in control of all printing "
                       "issues except those shown on this screen.") +
           std::string(kBlankLine) + "Click OK to display Printer Setup.";
}

std::array<std::string_view, 2> CaseDescriptionExamples(int caller) {
    if (caller == 3) {
        return {"Okafor v. Lakeshore Home Improvement Co., Case No. 26-0311",
                "APR of a home repair loan with skipped payments"};
    }
    if (caller == 2) {
        return {"Baxter v. Midland Consumer Finance Co., Case No. 99-4471",
                "Interest refund calculations on the sale of a bedroom set"};
    }
    return {"Garcia v. Eastside Auto Sales, Inc., Case No. 02-1187",
            "Truth-in-Lending disclosures on the purchase of a used car"};
}

std::string CaseDescriptionHint(int caller) {
    std::string hint = "Whatever you type here will appear at the top of the document you are "
                       "about to print.";
    hint += kBlankLine;
    hint += "Suggestion: Use this space to name and describe this case. ";
    hint += kBlankLine;
    hint += "For example:";
    hint += kBlankLine;
    if (caller >= 1 && caller <= 3) {
        const std::array<std::string_view, 2> examples = CaseDescriptionExamples(caller);
        hint += kExampleIndent;
        hint += examples[0];
        hint += kNewLine;
        hint += kExampleIndent;
        hint += examples[1];
        hint += kBlankLine;
        hint += "Use your words carefully.  You only get 2 lines (65 characters per line).";
    }
    return hint;
}

std::string PrintNoticeText(std::string_view what, std::string_view deviceName) {
    std::string text = "Printing ";
    text += kBlankLine;
    text += what;
    text += kBlankLine;
    text += "on";
    text += kBlankLine;
    text += deviceName;
    return text;
}

} // namespace ravelle::print
