// The recent-cases list.
#include "shell/recent_cases.h"

#include "shell/text_file.h"
#include "shell/user_files.h"

#include <algorithm>
#include <stdexcept>

namespace ravelle::shell {
namespace {

std::filesystem::path madeAbsolute(const std::filesystem::path& file) {
    std::error_code error;
    std::filesystem::path made = std::filesystem::absolute(file, error);
    return error ? file.lexically_normal() : made.lexically_normal();
}

bool fitsOnALine(const std::filesystem::path& file) {
    const std::string text = file.string();
    return !text.empty() && text.find_first_of("\r\n") == std::string::npos;
}

} // namespace

std::filesystem::path RecentCases::listFile() const {
    return file_ ? *file_ : userFilesFolder() / kRecentCasesFileName;
}

std::vector<std::filesystem::path> RecentCases::files() const {
    std::vector<std::filesystem::path> files;
    std::string text;
    try {
        text = ReadWholeFile(listFile());
    } catch (const std::exception&) {
        // No list yet, or none that can be read: nothing recent to offer.
        return files;
    }
    std::size_t at = 0;
    while (at < text.size() && files.size() < kRecentCasesCount) {
        const std::size_t end = std::min(text.find_first_of("\r\n", at), text.size());
        if (end > at) {
            files.emplace_back(text.substr(at, end - at));
        }
        at = end + 1;
    }
    return files;
}

bool RecentCases::add(const std::filesystem::path& caseFile) const {
    const std::filesystem::path added = madeAbsolute(caseFile);
    if (!fitsOnALine(added)) {
        return false;
    }
    std::vector<std::filesystem::path> kept = files();
    std::erase(kept, added);
    kept.insert(kept.begin(), added);
    if (kept.size() > kRecentCasesCount) {
        kept.resize(kRecentCasesCount);
    }
    return write(kept);
}

bool RecentCases::remove(const std::filesystem::path& caseFile) const {
    std::vector<std::filesystem::path> kept = files();
    std::erase(kept, madeAbsolute(caseFile));
    return write(kept);
}

bool RecentCases::write(const std::vector<std::filesystem::path>& files) const {
    std::string text;
    for (const std::filesystem::path& file : files) {
        text += file.string() + "\n";
    }
    try {
        ReplaceFile(listFile(), text);
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

} // namespace ravelle::shell
