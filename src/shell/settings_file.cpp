// Reading and writing the settings file.
#include "shell/settings_file.h"

#include "shell/text_file.h"

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <string>
#include <unistd.h>
#include <vector>

namespace ravelle::shell {

namespace fs = std::filesystem;

namespace {
SettingsValues ToValues(const std::vector<std::string>& texts) {
    SettingsValues values;
    std::copy_n(texts.begin(), kSettingsCount, values.begin());
    return values;
}
} // namespace

SettingsFile::SettingsFile(std::filesystem::path path) : path_(std::move(path)) {}

SettingsValues SettingsFile::readFields() const {
    return read().values;
}

SettingsFile::Contents SettingsFile::read() const {
    const std::string text = ReadWholeFile(path_);
    return {.values = ToValues(ReadFields(text, kSettingsCount)),
            .shifted = FieldsSpillPastLines(text, kSettingsCount)};
}

SettingsValues SettingsFile::readLines() const {
    return ToValues(ReadLines(ReadWholeFile(path_), kSettingsCount));
}

void SettingsFile::removeStaleReplacements() const {
    const std::string stem = path_.filename().string() + kReplacementMark;
    const fs::path folder = path_.has_parent_path() ? path_.parent_path() : fs::path(".");
    std::error_code error;
    for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
        const fs::directory_entry& entry = *it;
        const std::string name = entry.path().filename().string();
        if (name.size() <= stem.size() || name.compare(0, stem.size(), stem) != 0) {
            continue;
        }
        const std::string digits = name.substr(stem.size());
        if (digits.size() > 9 || digits.find_first_not_of("0123456789") != std::string::npos) {
            continue;
        }
        const pid_t owner = static_cast<pid_t>(std::stol(digits));
        // A process that still runs may be saving right now (a second copy): its file stays.
        const bool running = owner == ::getpid() || ::kill(owner, 0) == 0 || errno == EPERM;
        std::error_code ignored;
        if (!running && entry.is_regular_file(ignored) && !entry.is_symlink(ignored)) {
            fs::remove(entry.path(), ignored);
        }
    }
}

void SettingsFile::write(const SettingsValues& values) const {
    std::string contents;
    for (const std::string& value : values) {
        contents += value;
        contents += "\r\n";
    }
    ReplaceFile(path_, contents, beforeReplace_);
}

} // namespace ravelle::shell
