// The last few case files opened or saved, newest first, for the calculator screens' File menus.
// Kept as a small text file of its own in the user's folder (user_files.h), one full path a
// line, apart from the 30-line settings file. No Qt.
#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <vector>

namespace ravelle::shell {

inline constexpr const char* kRecentCasesFileName = "recent-cases.txt";
inline constexpr std::size_t kRecentCasesCount = 4;

class RecentCases {
public:
    // The list kRecentCasesFileName in userFilesFolder(), looked up at each use (start-up makes
    // that folder the working directory).
    RecentCases() = default;
    // The list in `file`.
    explicit RecentCases(std::filesystem::path file) : file_(std::move(file)) {}

    // The files, newest first, at most kRecentCasesCount. A missing or unreadable list is
    // empty; blank lines are passed over.
    std::vector<std::filesystem::path> files() const;

    // Puts `caseFile` (made absolute) first, dropping an older entry of it and any beyond the
    // count, and writes the list at once. False when the list could not be written (it is a
    // convenience: the case itself is not affected) or the name cannot stand on one line.
    bool add(const std::filesystem::path& caseFile) const;
    // Drops `caseFile` from the list and writes it; false when it could not be written.
    bool remove(const std::filesystem::path& caseFile) const;

    std::filesystem::path listFile() const;

private:
    bool write(const std::vector<std::filesystem::path>& files) const;

    std::optional<std::filesystem::path> file_;
};

} // namespace ravelle::shell
