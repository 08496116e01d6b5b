// CSV records in and out, one at a time: libcsv reads them (quoted commas, quotes and line
// breaks, CR LF or LF line ends, a UTF-8 byte-order mark at the start), and the writer quotes a
// field only where RFC 4180 needs it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <iosfwd>
#include <memory>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

namespace ravelle::cli {

// Input that cannot be read as CSV, or cannot be read at all.
class CsvError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The most bytes one record may hold; a longer one is refused rather than held in memory.
inline constexpr std::size_t kMaxCsvRecordBytes = std::size_t{1} << 20;

// Reads records from `in` as they are needed, holding no more than one read block and the
// records it completed. Spaces belong to their field (RFC 4180); blank lines are skipped; a
// quote inside an unquoted field is kept as a character of it, so that a damaged row reaches
// the caller as a row.
class CsvReader {
public:
    explicit CsvReader(std::istream& in);
    ~CsvReader();
    CsvReader(const CsvReader&) = delete;
    CsvReader& operator=(const CsvReader&) = delete;

    // The next record's fields, or nothing at the end of the input. Throws CsvError for a
    // record longer than kMaxCsvRecordBytes, a quoted field still open at the end of the input,
    // or a read failure.
    std::optional<std::vector<std::string>> Next();

    // The input began with a UTF-8 byte-order mark (known once the first record is read).
    bool HadByteOrderMark() const { return byteOrderMark_; }
    // The bytes taken from the input so far, in whole blocks.
    std::uint64_t BytesRead() const { return bytesRead_; }

private:
    struct Parser;

    void readBlock();

    std::istream& in_;
    std::unique_ptr<Parser> parser_;
    bool byteOrderMark_ = false;
    std::uint64_t bytesRead_ = 0;
    bool started_ = false;
    bool finished_ = false;
    // A problem met while reading ahead, told once the records before it are taken.
    std::optional<CsvError> pending_;
};

// Writes records with the fields quoted only when they hold a comma, a quote, a CR or an LF
// (quotes doubled inside), each record ended by CR LF.
class CsvWriter {
public:
    explicit CsvWriter(std::ostream& out) : out_(out) {}

    void WriteByteOrderMark();
    void WriteRecord(std::span<const std::string> fields);

private:
    std::ostream& out_;
};

// One field as CsvWriter writes it.
std::string CsvField(const std::string& field);

} // namespace ravelle::cli
