// CSV records read through libcsv and written back: quoting, line ends, the byte-order mark,
// damaged and oversized input.
#include "cli/csv_stream.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace ravelle::cli {
namespace {

using Records = std::vector<std::vector<std::string>>;

Records readAll(const std::string& text, bool* byteOrderMark = nullptr) {
    std::istringstream in(text);
    CsvReader reader(in);
    Records records;
    while (std::optional<std::vector<std::string>> record = reader.Next()) {
        records.push_back(std::move(*record));
    }
    if (byteOrderMark != nullptr) {
        *byteOrderMark = reader.HadByteOrderMark();
    }
    return records;
}

std::string shown(const Records& records) {
    std::string text;
    for (const std::vector<std::string>& record : records) {
        text += "{";
        for (const std::string& field : record) {
            text += "[" + field + "]";
        }
        text += "}";
    }
    return text;
}

struct ReadCase {
    const char* name;
    std::string input;
    Records expected;
};

TEST(CsvReader, ReadsEachRecordAsWritten) {
    const ReadCase cases[] = {
        {"LF line ends, no final line end", "a,b\n1,2", {{"a", "b"}, {"1", "2"}}},
        {"CR LF line ends", "a,b\r\n1,2\r\n", {{"a", "b"}, {"1", "2"}}},
        {"a quoted comma", "id,note\n7,\"Smith, J.\"\n", {{"id", "note"}, {"7", "Smith, J."}}},
        {"doubled quotes", "\"say \"\"yes\"\"\",x\n", {{"say \"yes\"", "x"}}},
        {"a CR LF inside quotes", "\"two\r\nlines\",x\r\n", {{"two\r\nlines", "x"}}},
        {"spaces are part of the field", " a , b \n", {{" a ", " b "}}},
        {"empty fields and a trailing comma", "a,,\n\"\",b\n", {{"a", "", ""}, {"", "b"}}},
        {"blank lines are skipped", "a\n\n\r\nb\n", {{"a"}, {"b"}}},
        {"a stray quote stays in its field", "5\"000,x\n", {{"5\"000", "x"}}},
        {"nothing at all", "", {}},
    };
    for (const ReadCase& c : cases) {
        const Records records = readAll(c.input);
        EXPECT_EQ(shown(records), shown(c.expected)) << c.name;
    }
}

TEST(CsvReader, SkipsAByteOrderMarkAtTheStartOnly) {
    bool mark = false;
    EXPECT_EQ(shown(readAll("\xEF\xBB\xBFid,x\n1,\xEF\xBB\xBF\n", &mark)),
              shown({{"id", "x"}, {"1", "\xEF\xBB\xBF"}}));
    EXPECT_TRUE(mark);
    readAll("id\n", &mark);
    EXPECT_FALSE(mark);
}

TEST(CsvReader, ReadsRecordsAcrossItsReadBlocks) {
    // More than one 64 KiB block, with a quoted field that spans a block boundary.
    std::string input = "id,note\n";
    Records expected = {{"id", "note"}};
    for (int row = 0; row < 3000; ++row) {
        const std::string note = "line " + std::to_string(row) + ", with \"quotes\"\r\nand more";
        input += std::to_string(row) + ",\"line " + std::to_string(row) +
                 ", with \"\"quotes\"\"\r\nand more\"\r\n";
        expected.push_back({std::to_string(row), note});
    }
    ASSERT_GT(input.size(), 2u * 64u * 1024u);
    const Records records = readAll(input);
    ASSERT_EQ(records.size(), expected.size());
    EXPECT_EQ(records, expected);
}

TEST(CsvReader, GivesTheRecordsBeforeAQuoteLeftOpenOrAnOversizedRecordThenRefuses) {
    struct ErrorCase {
        const char* name;
        std::string input;
        std::size_t recordsBefore;
        std::string message;
    };
    const ErrorCase cases[] = {
        {"open quote", "id,note\n1,x\n2,\"never closed\n3,x\n", 2,
         "a quoted field is not closed before the end of the input (a \" is missing)"},
        {"one endless field", "id\n\"" + std::string(kMaxCsvRecordBytes + 10, 'x') + "\"\n", 1,
         "a record is longer than 1048576 bytes"},
        {"many fields", "id\n" + std::string(kMaxCsvRecordBytes / 8, ',') + "\n", 1,
         "a record is longer than 1048576 bytes"},
    };
    for (const ErrorCase& c : cases) {
        std::istringstream in(c.input);
        CsvReader reader(in);
        std::size_t records = 0;
        std::string message;
        try {
            while (reader.Next()) {
                ++records;
            }
        } catch (const CsvError& error) {
            message = error.what();
        }
        EXPECT_EQ(records, c.recordsBefore) << c.name;
        EXPECT_EQ(message, c.message) << c.name;
    }
}

TEST(CsvWriter, QuotesOnlyWhatNeedsQuotingAndReadsBackTheSame) {
    const std::vector<std::string> fields = {"plain", "Smith, J.", "say \"yes\"", "two\r\nlines",
                                             "",      " spaced ",  "1,234.50"};
    std::ostringstream out;
    CsvWriter writer(out);
    writer.WriteRecord(fields);
    writer.WriteRecord(std::vector<std::string>{"last"});
    EXPECT_EQ(out.str(), "plain,\"Smith, J.\",\"say \"\"yes\"\"\",\"two\r\nlines\",, spaced "
                         ",\"1,234.50\"\r\nlast\r\n");
    EXPECT_EQ(readAll(out.str()), (Records{fields, {"last"}}));
}

// A header read after a blank line keeps the bytes of a byte-order mark at the start of its first
// name (only the file's first bytes are the mark). Written first in the output, unquoted, they
// were read back as the mark and the name lost them.
TEST(CsvWriter, AFieldBeginningWithAByteOrderMarkReadsBackWhole) {
    const Records records = readAll("\n\xEF\xBB\xBFid,amount_financed\r\n");
    ASSERT_EQ(records, (Records{{"\xEF\xBB\xBFid", "amount_financed"}}));
    std::ostringstream out;
    CsvWriter writer(out);
    writer.WriteRecord(records.front());
    EXPECT_EQ(out.str(), "\"\xEF\xBB\xBFid\",amount_financed\r\n");
    EXPECT_EQ(readAll(out.str()), records);
}

} // namespace
} // namespace ravelle::cli
