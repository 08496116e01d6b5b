// Fuzz target: the notice file "Quenems.res" (GetStoredMessage) and the notices built from it
// (NoticeBox). The first byte chooses the input's meaning: even, the bytes after it are the file
// as it is; odd, they are the texts of the 23 groups, which the target stores as records and then
// cuts the file short at a chosen length. What must hold:
//   - a group is read without failing, as UTF-8 of Latin-1 text no longer than its records hold,
//     and is "whole" only when each of its records lies inside the file with a length up to 126;
//   - a group stored as records reads back exactly; in a file cut short it reads as the start of
//     its text, whole only when nothing of it was cut;
//   - every notice has its title and style, the file's group text or the built-in stand-in, and
//     the failure's description and number where the notice shows them.
#include "fuzz_check.h"
#include "fuzz_input.h"
#include "scratch_file.h"

#include "common/failure.h"
#include "shell/message_box.h"
#include "shell/notices.h"

#include <algorithm>
#include <array>
#include <optional>
#include <string>

namespace {

using namespace ravelle;
using fuzz::Check;
using fuzz::CheckEqual;
using fuzz::Quoted;
using shell::kNoticeGroupCount;
using shell::kNoticeGroupSizes;
using shell::kNoticeRecordSize;

constexpr std::size_t kMaxPiece = kNoticeRecordSize - 2;

// UTF-8 text back to the Latin-1 bytes it was made from; none when it is not such UTF-8.
std::optional<std::string> latin1Of(const std::string& utf8) {
    std::string bytes;
    for (std::size_t i = 0; i < utf8.size(); ++i) {
        const auto c = static_cast<unsigned char>(utf8[i]);
        if (c < 0x80) {
            bytes += static_cast<char>(c);
        } else if ((c == 0xC2 || c == 0xC3) && i + 1 < utf8.size() &&
                   (static_cast<unsigned char>(utf8[i + 1]) & 0xC0) == 0x80) {
            bytes += static_cast<char>(((c & 0x03) << 6) |
                                       (static_cast<unsigned char>(utf8[i + 1]) & 0x3F));
            ++i;
        } else {
            return std::nullopt;
        }
    }
    return bytes;
}

struct GroupRead {
    std::string latin1;
    bool whole = false;
};

GroupRead readGroup(int group, const std::filesystem::path& file) {
    std::string text = "kept ";
    const bool whole = shell::GetStoredMessage(text, group, file);
    Check(text.rfind("kept ", 0) == 0, "a group's text is appended to what the text held");
    const std::optional<std::string> latin1 = latin1Of(text.substr(5));
    Check(latin1.has_value(), "a group's text is UTF-8 of Latin-1 text", Quoted(text));
    return {*latin1, whole};
}

void checkRawFile(const std::string& contents) {
    const std::filesystem::path file = fuzz::WriteScratchFile(shell::kNoticeFileName, contents);
    for (int group = 1; group <= kNoticeGroupCount; ++group) {
        const GroupRead read = readGroup(group, file);
        const int first = shell::FirstRecordOfGroup(group);
        const int size = kNoticeGroupSizes[group - 1];
        Check(read.latin1.size() <= kMaxPiece * static_cast<std::size_t>(size),
              "a group's text fits its records", std::to_string(group));
        bool inside = true;
        std::size_t stored = 0;
        for (int record = first; record < first + size; ++record) {
            const std::size_t start = static_cast<std::size_t>(record - 1) * kNoticeRecordSize;
            if (start + 2 > contents.size()) {
                inside = false;
                continue;
            }
            const std::size_t length = static_cast<unsigned char>(contents[start]) +
                                       256 * static_cast<unsigned char>(contents[start + 1]);
            inside = inside && length <= kMaxPiece && start + 2 + length <= contents.size();
            stored += std::min({length, kMaxPiece, contents.size() - start - 2});
        }
        CheckEqual(inside, read.whole, "a group is whole when all its records are",
                   "group " + std::to_string(group));
        CheckEqual(stored, read.latin1.size(), "a group's text is what its records hold",
                   "group " + std::to_string(group));
    }
}

// Stores the group texts as the notice file does (each piece in a record of its own) and cuts the
// file to `keep` bytes.
void checkStoredGroups(fuzz::FuzzInput& input) {
    std::array<std::string, kNoticeGroupCount> texts;
    std::string contents;
    for (int group = 1; group <= kNoticeGroupCount; ++group) {
        for (int piece = 0; piece < kNoticeGroupSizes[group - 1]; ++piece) {
            const std::size_t length = input.choice(kMaxPiece + 1);
            std::string bytes;
            for (std::size_t i = 0; i < length && !input.empty(); ++i) {
                bytes += static_cast<char>(input.byte());
            }
            texts[static_cast<std::size_t>(group - 1)] += bytes;
            std::string record(kNoticeRecordSize, ' ');
            record[0] = static_cast<char>(bytes.size() & 0xFF);
            record[1] = static_cast<char>(bytes.size() >> 8);
            record.replace(2, bytes.size(), bytes);
            contents += record;
        }
    }
    const std::size_t keep =
        static_cast<std::size_t>(input.between(0, static_cast<std::int64_t>(contents.size())));
    const bool cut = input.flag();
    const std::filesystem::path file =
        fuzz::WriteScratchFile(shell::kNoticeFileName, cut ? contents.substr(0, keep) : contents);
    for (int group = 1; group <= kNoticeGroupCount; ++group) {
        const std::string& full = texts[static_cast<std::size_t>(group - 1)];
        const GroupRead read = readGroup(group, file);
        const std::string context = "group " + std::to_string(group);
        if (!cut) {
            Check(read.whole, "a stored group reads whole", context);
            CheckEqual(full, read.latin1, "a stored group reads back as stored", context);
        } else {
            CheckEqual(full.substr(0, read.latin1.size()), read.latin1,
                       "a group in a file cut short reads as the start of its text", context);
            Check(!read.whole || read.latin1 == full, "a group read whole is all its text",
                  context);
        }
    }
    // The notices that show a stored group.
    for (const auto& [number, group, title] :
         {std::tuple{18, 6, "Sorry, but ..."}, std::tuple{40, 17, "Printing problem"}}) {
        const Failure failure(61, "Disk full");
        const shell::MessageBoxRequest box = shell::NoticeBox(number, failure, file);
        CheckEqual(std::string(title), box.title, "a notice's title");
        CheckEqual(shell::style::kCritical, box.style, "a notice's style");
        const GroupRead read = readGroup(group, file);
        const std::string detail = "\r\n\r\nDisk full  #61";
        Check(box.text.size() >= detail.size() &&
                  box.text.compare(box.text.size() - detail.size(), detail.size(), detail) == 0,
              "a notice ends with the failure's description and number", Quoted(box.text));
        if (read.whole) {
            const std::string body = box.text.substr(0, box.text.size() - detail.size());
            CheckEqual(read.latin1, *latin1Of(body), "a notice shows its group's text");
        }
    }
}

// Every notice number, whatever the file holds.
void checkNotices(fuzz::FuzzInput& input, const std::filesystem::path& file) {
    const int number = static_cast<int>(input.between(-1, 100));
    const int failureNumber = input.flag() ? 367 : static_cast<int>(input.between(0, 32767));
    const Failure failure(failureNumber, "Some failure");
    const shell::MessageBoxRequest box = shell::NoticeBox(number, failure, file);
    const int shown = failureNumber == 367 ? 19 : number;
    const std::string context =
        "notice " + std::to_string(number) + ", failure " + std::to_string(failureNumber);
    CheckEqual(std::string(shown == 40 ? "Printing problem" : "Sorry, but ..."), box.title,
               "a notice's title", context);
    const bool known = shown == 18 || shown == 19 || shown == 40 || shown == 81;
    CheckEqual(known ? shell::style::kCritical : shell::style::kOkOnly, box.style,
               "a notice's style", context);
    Check(known != box.text.empty(), "a known notice has a text, any other none", context);
    const std::string detail = "\r\n\r\nSome failure  #" + std::to_string(failureNumber);
    const bool withDetail = shown == 18 || shown == 19 || shown == 40;
    // A stored notice text may be empty (a file edited by hand): the box then holds the detail
    // alone.
    const bool endsWithDetail =
        box.text.size() >= detail.size() &&
        box.text.compare(box.text.size() - detail.size(), detail.size(), detail) == 0;
    CheckEqual(withDetail, endsWithDetail, "notices 18, 19 and 40 show the failure", context);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::FuzzInput input(data, size);
    if ((input.byte() & 1) == 0) {
        const std::string contents = input.rest();
        checkRawFile(contents);
        fuzz::FuzzInput choices(data, std::min<std::size_t>(size, 4));
        checkNotices(choices, fuzz::ScratchFolder() / shell::kNoticeFileName);
    } else {
        checkStoredGroups(input);
        checkNotices(input, fuzz::ScratchFolder() / shell::kNoticeFileName);
    }
    return 0;
}
