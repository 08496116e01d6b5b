// --case FILE and --save-case FILE: a subcommand's entries read from a case file (the options
// given beside it override them) and a case file written from the options, with the same reader
// and writer as the screens' File menus.
#pragma once

#include "calc/rule78/rule78_refund.h"
#include "cases/case_file.h"
#include "cli/apr_options.h"
#include "cli/options.h"
#include "cli/rule78_options.h"

#include <array>
#include <optional>
#include <stdexcept>
#include <string_view>

namespace ravelle::cli {

inline constexpr std::array<OptionDefinition, 2> kCaseFileOptions{{
    {"case", true},
    {"save-case", true},
}};

// The lines of --help that describe kCaseFileOptions.
extern const std::string_view kCaseFileOptionsHelp;

// A case file that cannot be read or written: its message (naming the file) is printed after
// "ravelle-cli <command>: " and the exit status is 1.
class CaseFileProblem : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The case of --case, read and checked as the screens open it; none without --case. Throws
// CaseFileProblem with the reader's message, or when the case is not of `kind` (naming the
// command that computes it).
std::optional<cases::CaseFile> ReadCaseOption(const ParsedOptions& options, cases::CaseKind kind);

// The apr loan options with the case's TIL entries filling those not given. An option given
// beside the case wins, and what the case held only for the entries it overrides goes with them:
// a --frequency or --payments that changes the frequency drops the case's days in the first
// period, and fewer than 2 payments drop its irregular payments.
ParsedOptions WithTilCase(const ParsedOptions& options, const cases::CaseFile& caseFile);

// The rule78 case options with the case's entries filling those not given.
ParsedOptions WithRule78Case(const ParsedOptions& options, const cases::CaseFile& caseFile);

// The disclosure options (--disclosed-apr, --disclosed-finance-charge, --secured-by-dwelling)
// with the case's disclosure check filling those not given; only for the commands that take them
// (apr and print til).
ParsedOptions WithCaseDisclosureCheck(const ParsedOptions& options,
                                      const cases::CaseFile& caseFile);

// The print options with the case's description lines filling --case-line-1 and --case-line-2
// where not given.
ParsedOptions WithCaseDescription(const ParsedOptions& options, const cases::CaseFile& caseFile);

// The case an apr calculation makes: the entries as the screen's fields show them after it, the
// results when it gave an APR, and the description and disclosure check of `opened` (the case of
// --case), if any; a command that takes the disclosure options puts its own check in.
cases::CaseFile TilCaseOf(const AprOutcome& outcome, const std::optional<cases::CaseFile>& opened);

// The case a rule78 calculation makes: the amounts and dates as the boxes show them when left,
// the rounding, the results of `result` when it was computed, and what `opened` carries.
cases::CaseFile Rule78CaseOf(const Rule78Case& entries, const rule78::Rule78Result* result,
                             const std::optional<cases::CaseFile>& opened);

// Writes `caseFile` to the file of --save-case, if given. Throws CaseFileProblem when it cannot
// be written (an earlier file of that name is then as it was).
void SaveCaseOption(const ParsedOptions& options, const cases::CaseFile& caseFile);

} // namespace ravelle::cli
