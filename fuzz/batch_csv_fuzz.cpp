// Fuzz target: the batch file's CSV reader and its row reader. The input is the file. What must
// hold:
//   - the reader gives records or one CsvError, never a record longer than the limit; a
//     byte-order mark is told when the file starts with one;
//   - the records written back by CsvWriter and read again are the same records, field for field
//     (a record of one empty field is a blank line, which the reader skips, so it is left out);
//   - the first record read as the header either gives every known column's place (a column of
//     that name, each known column once) or a message; every later record read as a row either
//     gives a loan or a message, and a row whose number of fields differs from the header's is
//     refused.
#include "fuzz_check.h"

#include "cli/batch_row.h"
#include "cli/csv_stream.h"

#include <cstdint>
#include <optional>
#include <sstream>
#include <string>
#include <variant>
#include <vector>

namespace {

using namespace ravelle;
using namespace ravelle::cli;
using fuzz::Check;
using fuzz::CheckEqual;
using fuzz::Quoted;

using Records = std::vector<std::vector<std::string>>;

// Every record of `text`, or none when the reader refuses it.
std::optional<Records> readAll(const std::string& text, bool* byteOrderMark = nullptr) {
    std::istringstream in(text);
    CsvReader reader(in);
    Records records;
    try {
        while (std::optional<std::vector<std::string>> record = reader.Next()) {
            std::size_t bytes = 0;
            for (const std::string& field : *record) {
                bytes += field.size();
            }
            Check(bytes <= kMaxCsvRecordBytes, "no record is longer than the limit");
            records.push_back(*std::move(record));
        }
    } catch (const CsvError& error) {
        Check(std::string(error.what()).size() > 0, "a CSV error says why");
        return std::nullopt;
    }
    if (byteOrderMark != nullptr) {
        *byteOrderMark = reader.HadByteOrderMark();
    }
    return records;
}

std::string shown(const std::vector<std::string>& record) {
    std::string text;
    for (const std::string& field : record) {
        text += Quoted(field) + " ";
    }
    return text;
}

void checkRows(const Records& records) {
    if (records.empty()) {
        return;
    }
    const auto header = ReadBatchHeader(records.front());
    if (const auto* message = std::get_if<std::string>(&header)) {
        Check(!message->empty(), "a refused header says why", shown(records.front()));
        return;
    }
    const BatchHeader& columns = std::get<BatchHeader>(header);
    CheckEqual(records.front().size(), columns.names.size(), "the header keeps every name");
    for (std::size_t column = 0; column < kBatchColumnNames.size(); ++column) {
        if (const std::optional<std::size_t> at = columns.index[column]) {
            Check(*at < columns.names.size() && columns.names[*at] == kBatchColumnNames[column],
                  "a known column stands where its name is", shown(records.front()));
        }
    }
    for (std::size_t n = 1; n < records.size(); ++n) {
        const auto row = ReadBatchRow(columns, records[n]);
        if (const auto* message = std::get_if<std::string>(&row)) {
            Check(!message->empty(), "a refused row says why", shown(records[n]));
            continue;
        }
        Check(records[n].size() == columns.names.size(),
              "a row with more or fewer fields than the header is refused", shown(records[n]));
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    bool byteOrderMark = false;
    const std::optional<Records> records = readAll(text, &byteOrderMark);
    if (!records) {
        return 0;
    }
    if (!records->empty()) {
        CheckEqual(text.rfind("\xEF\xBB\xBF", 0) == 0, byteOrderMark,
                   "a byte-order mark is told when the file starts with one");
    }

    // Written back and read again: the same records.
    Records kept;
    std::ostringstream out;
    CsvWriter writer(out);
    for (const std::vector<std::string>& record : *records) {
        if (record.size() == 1 && record.front().empty()) {
            continue;
        }
        writer.WriteRecord(record);
        kept.push_back(record);
    }
    const std::optional<Records> again = readAll(out.str());
    Check(again.has_value(), "written records read again", Quoted(out.str()));
    CheckEqual(kept.size(), again->size(), "written records read again are as many",
               Quoted(out.str()));
    for (std::size_t n = 0; n < kept.size(); ++n) {
        CheckEqual(shown(kept[n]), shown((*again)[n]), "a written record reads back the same");
    }

    checkRows(*records);
    return 0;
}
