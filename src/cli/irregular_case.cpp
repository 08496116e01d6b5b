// Irregular Payments cases on the command line.
#include "cli/irregular_case.h"

#include "cases/case_results.h"
#include "cli/case_options.h"
#include "common/display_format.h"
#include "screens/irregular/irregular_cells.h"

#include <string>

namespace ravelle::cli {
namespace {

// The text a cell of `kind` shows for `typed` (a text the reader takes).
std::string shown(irregular::CellKind kind, const std::string& typed) {
    return irregular::ReadCell(kind, typed, TodayFromClock()).shownText;
}

std::string placeName(const irregular::EntryPlace& place) {
    switch (place.field) {
    case irregular::EntryField::StartDate:
        return "start date";
    case irregular::EntryField::DisclosedApr:
        return "disclosed APR";
    case irregular::EntryField::DisclosedFinanceCharge:
        return "disclosed finance charge";
    case irregular::EntryField::Advances:
        return "advances row " + std::to_string(place.row + 1);
    case irregular::EntryField::Payments:
        break;
    }
    return "payments row " + std::to_string(place.row + 1);
}

std::string frequencyWord(const std::optional<appj::UnitPeriod>& frequency) {
    if (!frequency) {
        return {};
    }
    for (std::string_view word : irregular::kFrequencyWords) {
        if (irregular::FrequencyNamed(word) == frequency) {
            return std::string(word);
        }
    }
    return {};
}

} // namespace

std::variant<IrregularRequest, InputRefusal>
IrregularRequestOfCase(const irregular::IrregularEntries& entries, const CalendarDate& today) {
    auto read = irregular::ReadEntries(entries, today);
    if (const auto* refusal = std::get_if<irregular::EntryRefusal>(&read)) {
        return InputRefusal{placeName(refusal->place) + ": " + refusal->message};
    }
    auto& input = std::get<irregular::IrregularInput>(read);
    IrregularRequest request{
        .transaction = std::move(input.transaction), .linePaths = {}, .disclosed = input.disclosed};
    for (const irregular::EntryPlace& place : input.linePlaces) {
        request.linePaths.push_back(placeName(place));
    }
    return request;
}

std::variant<irregular::IrregularEntries, InputRefusal>
EntriesOfIrregularRequest(const IrregularRequest& request) {
    using irregular::CellKind;
    const appj::Transaction& transaction = request.transaction;
    if (transaction.unitPeriod) {
        return InputRefusal{"the Irregular Payments screen chooses the unit-period itself, so a "
                            "transaction with \"unit_period\" cannot be saved as a case"};
    }
    irregular::IrregularEntries entries;
    entries.advances.clear();
    entries.payments.clear();
    if (transaction.start) {
        entries.startDate = shown(CellKind::Date, FormatMmDdYyyy(*transaction.start));
    }
    for (std::size_t index = 0; index < transaction.lines.size(); ++index) {
        const appj::FlowLine& line = transaction.lines[index];
        const std::string where =
            index < request.linePaths.size() ? request.linePaths[index] + ": " : std::string();
        const std::string date = shown(CellKind::Date, FormatMmDdYyyy(line.date));
        const std::string amount = shown(CellKind::Amount, Format(line.amount, "0.00"));
        if (line.secondDay) {
            return InputRefusal{where + "the Irregular Payments screen has no second day for a "
                                        "semimonthly series, so it cannot be saved as a case"};
        }
        if (line.kind == appj::FlowKind::Advance) {
            if (line.count > 1) {
                return InputRefusal{where + "the Irregular Payments screen takes advances one "
                                            "by one, so a series of advances cannot be saved as "
                                            "a case"};
            }
            entries.advances.push_back({date, amount});
        } else {
            entries.payments.push_back(
                {date, amount, line.count > 1 ? std::to_string(line.count) : std::string(),
                 line.count > 1 ? frequencyWord(line.frequency) : std::string()});
        }
    }
    if (entries.advances.empty()) {
        entries.advances.emplace_back();
    }
    if (entries.payments.empty()) {
        entries.payments.emplace_back();
    }
    const tolerance::Disclosed& disclosed = request.disclosed;
    if (disclosed.apr) {
        entries.disclosedApr = shown(
            CellKind::DisclosedApr,
            Format(*disclosed.apr,
                   disclosed.aprDecimals <= 0
                       ? "0"
                       : "0." + std::string(static_cast<std::size_t>(disclosed.aprDecimals), '0')));
    }
    if (disclosed.financeCharge) {
        entries.disclosedFinanceCharge =
            shown(CellKind::DisclosedAmount, Format(*disclosed.financeCharge, "0.00"));
    }
    entries.securedByDwelling = disclosed.securedByDwelling;
    return entries;
}

std::variant<IrregularSource, InputRefusal> ReadIrregularSource(const ParsedOptions& options,
                                                                const CalendarDate& today) {
    const std::optional<std::string> path = options.Value("input");
    const bool fromCase = options.Has("case");
    if (fromCase && path) {
        throw UsageError("--input and --case cannot be given together: the transaction is read "
                         "from one of them");
    }
    if (!fromCase && (!path || path->empty())) {
        throw UsageError("--input is required: a JSON file, or - for standard input (or --case "
                         "FILE for a case file)");
    }
    if (fromCase) {
        std::optional<cases::CaseFile> opened = ReadCaseOption(options, cases::CaseKind::Irregular);
        const auto& entries = std::get<irregular::IrregularEntries>(opened->entries);
        auto read = IrregularRequestOfCase(entries, today);
        if (auto* refusal = std::get_if<InputRefusal>(&read)) {
            refusal->message =
                "the case file \"" + *options.Value("case") + "\": " + refusal->message;
            return *refusal;
        }
        return IrregularSource{.request = std::move(std::get<IrregularRequest>(read)),
                               .opened = std::move(opened),
                               .entries = entries};
    }
    const std::variant<std::string, InputRefusal> text = ReadIrregularInput(*path);
    if (const InputRefusal* refusal = std::get_if<InputRefusal>(&text)) {
        return *refusal;
    }
    auto read = ReadIrregularRequest(std::get<std::string>(text), today);
    if (const InputRefusal* refusal = std::get_if<InputRefusal>(&read)) {
        return *refusal;
    }
    IrregularSource source{.request = std::move(std::get<IrregularRequest>(read)),
                           .opened = std::nullopt,
                           .entries = InputRefusal{}};
    source.entries = EntriesOfIrregularRequest(source.request);
    return source;
}

void SaveIrregularCase(const ParsedOptions& options, const IrregularSource& source,
                       const appj::AppjResult* result, const tolerance::Verdicts* verdicts,
                       const std::array<std::string, 2>& description) {
    const std::optional<std::string> file = options.Value("save-case");
    if (!file) {
        return;
    }
    if (const auto* refusal = std::get_if<InputRefusal>(&source.entries)) {
        throw CaseFileProblem("no case was saved in \"" + *file + "\": " + refusal->message);
    }
    cases::CaseFile caseFile;
    caseFile.entries = std::get<irregular::IrregularEntries>(source.entries);
    caseFile.description = source.opened ? source.opened->description : description;
    if (result != nullptr && verdicts != nullptr) {
        caseFile.results = cases::IrregularResultsOf(irregular::ResultTextsOf(*result, *verdicts));
    }
    SaveCaseOption(options, caseFile);
}

} // namespace ravelle::cli
