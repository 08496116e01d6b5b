// An Irregular Payments case on the command line: the transaction of --case read through the
// screen's own cell readers (as the screen opens it), the case --save-case writes from --input,
// and the choice between the two.
#pragma once

#include "calc/appj/appj_engine.h"
#include "calc/tolerance/disclosure_tolerance.h"
#include "cases/case_file.h"
#include "cli/irregular_input.h"
#include "cli/options.h"
#include "screens/irregular/irregular_entries.h"

#include <optional>
#include <variant>

namespace ravelle::cli {

// The transaction of an Irregular Payments case, read as the screen's Calculate reads its
// entries; the refusal names the row and the cell ("payments row 2: ...").
std::variant<IrregularRequest, InputRefusal>
IrregularRequestOfCase(const irregular::IrregularEntries& entries, const CalendarDate& today);

// The entries the screen would show for `request`: one advance row per advance, one payment row
// per payment or series, the disclosed figures. Refused: what the screen cannot hold (a series
// of advances, a chosen unit-period, a second day of a semimonthly series, flows already timed).
std::variant<irregular::IrregularEntries, InputRefusal>
EntriesOfIrregularRequest(const IrregularRequest& request);

// The transaction of --input FILE or of --case FILE (exactly one of them; a case of another kind
// throws CaseFileProblem). `opened` receives the case of --case; `entries` the entries the case
// holds, or those of --input as the screen would show them (none when the screen cannot hold
// them: --save-case then refuses).
struct IrregularSource {
    IrregularRequest request;
    std::optional<cases::CaseFile> opened;
    std::variant<irregular::IrregularEntries, InputRefusal> entries;
};
std::variant<IrregularSource, InputRefusal> ReadIrregularSource(const ParsedOptions& options,
                                                                const CalendarDate& today);

// Writes the case of --save-case, if given: the entries, the results of `result` when computed,
// and the description of the case opened (or `description`). Throws CaseFileProblem.
void SaveIrregularCase(const ParsedOptions& options, const IrregularSource& source,
                       const appj::AppjResult* result, const tolerance::Verdicts* verdicts,
                       const std::array<std::string, 2>& description = {});

} // namespace ravelle::cli
