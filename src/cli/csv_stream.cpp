// CSV records in through libcsv and out through CsvWriter.
#include "cli/csv_stream.h"

#include <csv.h>

#include <array>
#include <cstdlib>
#include <deque>
#include <istream>
#include <ostream>
#include <string_view>

namespace ravelle::cli {
namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
constexpr std::size_t kBlockBytes = 64 * 1024;

// Spaces are part of a field: nothing is trimmed.
int noSpaces(unsigned char) {
    return 0;
}

// libcsv grows its field buffer through this; a field past the record limit gets no memory, so
// the parse stops with CSV_ENOMEM instead of holding an endless field.
void* boundedRealloc(void* buffer, std::size_t size) {
    if (size > kMaxCsvRecordBytes + kBlockBytes) {
        return nullptr;
    }
    return std::realloc(buffer, size);
}

} // namespace

struct CsvReader::Parser {
    csv_parser parser{};
    std::vector<std::string> record;
    std::size_t recordBytes = 0;
    bool recordTooLong = false;
    std::deque<std::vector<std::string>> complete;

    Parser() {
        if (csv_init(&parser, 0) != 0) {
            throw CsvError("the CSV reader could not start");
        }
        csv_set_space_func(&parser, noSpaces);
        csv_set_realloc_func(&parser, boundedRealloc);
        // A long field grows its buffer a block at a time, not 128 bytes at a time.
        csv_set_blk_size(&parser, kBlockBytes);
    }
    ~Parser() { csv_free(&parser); }
    Parser(const Parser&) = delete;
    Parser& operator=(const Parser&) = delete;

    static void onField(void* data, std::size_t size, void* self) {
        Parser& me = *static_cast<Parser*>(self);
        // A field costs its bytes and its string, so that a record of countless empty fields
        // is held to the limit too.
        me.recordBytes += size + sizeof(std::string);
        if (me.recordBytes > kMaxCsvRecordBytes) {
            me.recordTooLong = true;
            return;
        }
        me.record.emplace_back(static_cast<const char*>(data), size);
    }

    static void onRecordEnd(int, void* self) {
        Parser& me = *static_cast<Parser*>(self);
        if (!me.recordTooLong) {
            me.complete.push_back(std::move(me.record));
        }
        me.record.clear();
        me.recordBytes = 0;
    }

    void parse(const char* bytes, std::size_t size) {
        const std::size_t parsed = csv_parse(&parser, bytes, size, onField, onRecordEnd, this);
        if (parsed != size) {
            throw CsvError(csv_error(&parser) == CSV_ENOMEM ? tooLong()
                                                            : csv_strerror(csv_error(&parser)));
        }
        checkLength();
    }

    void finish() {
        // Lenient while reading; strict at the end only to find a quoted field never closed.
        csv_set_opts(&parser, CSV_STRICT | CSV_STRICT_FINI);
        if (csv_fini(&parser, onField, onRecordEnd, this) != 0) {
            throw CsvError("a quoted field is not closed before the end of the input (a \" is "
                           "missing)");
        }
        checkLength();
    }

    void checkLength() const {
        if (recordTooLong) {
            throw CsvError(tooLong());
        }
    }

    static std::string tooLong() {
        return "a record is longer than " + std::to_string(kMaxCsvRecordBytes) + " bytes";
    }
};

CsvReader::CsvReader(std::istream& in) : in_(in), parser_(std::make_unique<Parser>()) {}

CsvReader::~CsvReader() = default;

void CsvReader::readBlock() {
    std::array<char, kBlockBytes> block;
    in_.read(block.data(), block.size());
    const auto got = static_cast<std::size_t>(in_.gcount());
    bytesRead_ += got;
    if (in_.bad()) {
        throw CsvError("the input could not be read");
    }
    std::string_view bytes(block.data(), got);
    if (!started_) {
        started_ = true;
        // A block of 64 KiB always holds the three bytes of a mark at the start of the input.
        if (bytes.starts_with(kByteOrderMark)) {
            byteOrderMark_ = true;
            bytes.remove_prefix(kByteOrderMark.size());
        }
    }
    parser_->parse(bytes.data(), bytes.size());
    if (got < block.size()) {
        parser_->finish();
        finished_ = true;
    }
}

std::optional<std::vector<std::string>> CsvReader::Next() {
    while (parser_->complete.empty() && !finished_) {
        try {
            readBlock();
        } catch (const CsvError& error) {
            pending_ = error;
            finished_ = true;
        }
    }
    if (parser_->complete.empty()) {
        if (pending_) {
            throw *pending_;
        }
        return std::nullopt;
    }
    std::vector<std::string> record = std::move(parser_->complete.front());
    parser_->complete.pop_front();
    return record;
}

std::string CsvField(const std::string& field) {
    // A field beginning with the bytes of a byte-order mark is quoted too: written first in a
    // file, unquoted, its first bytes would be read back as the mark and dropped.
    if (field.find_first_of(",\"\r\n") == std::string::npos &&
        !std::string_view(field).starts_with(kByteOrderMark)) {
        return field;
    }
    std::string quoted = "\"";
    for (const char c : field) {
        quoted += c;
        if (c == '"') {
            quoted += '"';
        }
    }
    return quoted + '"';
}

void CsvWriter::WriteByteOrderMark() {
    out_ << kByteOrderMark;
}

void CsvWriter::WriteRecord(std::span<const std::string> fields) {
    std::string record;
    for (std::size_t i = 0; i < fields.size(); ++i) {
        if (i > 0) {
            record += ',';
        }
        record += CsvField(fields[i]);
    }
    record += "\r\n";
    out_.write(record.data(), static_cast<std::streamsize>(record.size()));
}

} // namespace ravelle::cli
