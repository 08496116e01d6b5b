// Notice titles, built-in texts, the 367 rule, the error detail and the notice-file reader.
#include "shell/notices.h"

#include "shell/text_file.h"

#include <new>

namespace ravelle::shell {

namespace {

constexpr const char* kCr = "\r";
constexpr const char* kCrLf = "\r\n";
constexpr const char* kSorryTitle = "Sorry, but ...";

std::filesystem::path noticeFile = kNoticeFileName;

std::string Notice19Text() {
    return std::string(
               "An unknown error has occurred.  The program is not able to find a needed ") +
           "program or system file.  It will probably be necessary to re-install the " +
           "the program.  This problem is usually network related." + kCr + kCr +
           "If you get this message when trying to run the program from a network "
           "workstation, " +
           "try to \"Re-install\" the program TO the network drive, FROM this workstation.  " +
           "So doing will write necessary program files (e.g. custom control or DLL files) TO "
           "this workstation." +
           kCrLf + kCrLf +
           "When re-installing to solve a network workstation problem, choose \"Update\" rather "
           "than \"Full Installation\" when " +
           "you are given that option in the Setup process." + kCr + kCr +
           "When re-installing to resolve non-network related problems, choose \"Full "
           "Installation.\"" +
           kCrLf + kCrLf + "You may need to consult your Network expert for for assistance.";
}

std::string Notice81Text() {
    return std::string("An unknown error occurred.  The program cannot continue.") + kCrLf + kCrLf +
           "Most likely, the program was not able to find a needed " + "program or system file." +
           kCrLf + kCrLf +
           "The problem might be resolved by re-installing the program (Full Install rather "
           "than " +
           "Update).  If not, please try to determine the place at which this error " +
           "has occurred, and contact Brandolin for help in resolving the problem.";
}

// Stands in for a group of the notice file that cannot be read whole.
std::string BuiltInGroupText(int group) {
    return group == 6 ? "The program could not write one of its files in its own directory."
                      : "The program could not finish printing.";
}

std::string StoredOrBuiltIn(int group, const std::filesystem::path& noticeFile) {
    std::string text;
    if (!GetStoredMessage(text, group, noticeFile)) {
        text = BuiltInGroupText(group);
    }
    return text;
}

// Latin-1 bytes as UTF-8 text.
std::string FromLatin1(const std::string& bytes) {
    std::string text;
    for (unsigned char c : bytes) {
        if (c < 0x80) {
            text += static_cast<char>(c);
        } else {
            text += static_cast<char>(0xC0 | (c >> 6));
            text += static_cast<char>(0x80 | (c & 0x3F));
        }
    }
    return text;
}

} // namespace

int FirstRecordOfGroup(int group) {
    if (group < 1 || group > kNoticeGroupCount) {
        throw failure::subscriptOutOfRange();
    }
    int first = 1;
    for (int g = 1; g < group; ++g) {
        first += kNoticeGroupSizes[g - 1];
    }
    return first;
}

bool GetStoredMessage(std::string& text, int group, const std::filesystem::path& file) {
    const int first = FirstRecordOfGroup(group);
    const int last = first + kNoticeGroupSizes[group - 1] - 1;
    std::string bytes;
    try {
        bytes = ReadWholeFile(file);
    } catch (const Failure&) {
        // A missing or unreadable file holds no records: the group has no text.
        return false;
    }
    bool whole = true;
    std::string pieces;
    for (int record = first; record <= last; ++record) {
        const std::size_t start = static_cast<std::size_t>(record - 1) * kNoticeRecordSize;
        if (start + 2 > bytes.size()) {
            whole = false;
            continue;
        }
        std::size_t length =
            static_cast<unsigned char>(bytes[start]) |
            (static_cast<std::size_t>(static_cast<unsigned char>(bytes[start + 1])) << 8);
        if (length > kNoticeRecordSize - 2) {
            length = kNoticeRecordSize - 2;
            whole = false;
        }
        if (start + 2 + length > bytes.size()) {
            length = bytes.size() - start - 2;
            whole = false;
        }
        pieces += bytes.substr(start + 2, length);
    }
    text += FromLatin1(pieces);
    return whole;
}

MessageBoxRequest NoticeBox(int number, const Failure& current,
                            const std::filesystem::path& noticeFile) {
    MessageBoxRequest box{.text = "", .style = style::kOkOnly, .title = kSorryTitle};
    if (current.number() == 367) {
        number = 19;
    }
    bool withDetail = true;
    switch (number) {
    case 18:
        box.style = style::kCritical;
        box.text = StoredOrBuiltIn(6, noticeFile);
        break;
    case 19:
        box.style = style::kCritical;
        box.text = Notice19Text();
        break;
    case 40:
        box.title = "Printing problem";
        box.style = style::kCritical;
        box.text = StoredOrBuiltIn(17, noticeFile);
        break;
    case 81:
        box.style = style::kCritical;
        box.text = Notice81Text();
        withDetail = false;
        break;
    default:
        withDetail = false;
        break;
    }
    if (withDetail) {
        box.text += std::string(kCrLf) + kCrLf + current.description() + "  #" +
                    std::to_string(current.number());
    }
    return box;
}

const std::filesystem::path& NoticeFile() {
    return noticeFile;
}

void SetNoticeFile(std::filesystem::path file) {
    noticeFile = std::move(file);
}

void ShowNotice(int number, const Failure& current) {
    const MessageBoxRequest box = NoticeBox(number, current, noticeFile);
    ShowMessageBox(box.text, box.style, box.title);
}

Failure FailureOf(const std::exception& caught) {
    if (const auto* failure = dynamic_cast<const Failure*>(&caught)) {
        return *failure;
    }
    if (dynamic_cast<const std::bad_alloc*>(&caught) != nullptr) {
        return failure::outOfMemory();
    }
    return failure::invalidCall();
}

} // namespace ravelle::shell
