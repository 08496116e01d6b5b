// The settings file "quenres.res": exactly 30 lines, line n holding value n, each ended by CR LF.
// Reading by fields (the settings record) or by whole lines (the main menu's own read); writing
// replaces the file through a temporary file, so the old file survives any failure.
#pragma once

#include <array>
#include <filesystem>
#include <functional>
#include <string>

namespace ravelle::shell {

inline constexpr int kSettingsCount = 30;
inline constexpr const char* kSettingsFileName = "quenres.res";

// Values 1 to 30 at indexes 0 to 29.
using SettingsValues = std::array<std::string, kSettingsCount>;

class SettingsFile {
public:
    explicit SettingsFile(std::filesystem::path path = kSettingsFileName);

    const std::filesystem::path& path() const { return path_; }

    // The first 30 fields (text_file.h ReadFields: commas split fields, quotes are removed, so a
    // line holding a comma yields two values and shifts the later ones). Throws Failure: 53 file
    // missing, 70 unreadable, 62 fewer than 30 fields.
    SettingsValues readFields() const;
    // The first 30 fields as readFields gives them, and whether they spill past their lines: a
    // comma in one of the first 30 lines shifts the later values, so that writing them back
    // would put each in the wrong line and lose the last.
    struct Contents {
        SettingsValues values;
        bool shifted = false;
    };
    Contents read() const;
    // The first 30 whole lines, commas included. Throws like readFields (62: fewer than 30 lines).
    SettingsValues readLines() const;
    // Writes the 30 values as lines ended by CR LF, replacing the file whole; any lines beyond
    // the 30th are dropped. Throws Failure; the earlier file is then untouched.
    void write(const SettingsValues& values) const;

    // Removes the temporary files (ReplacementNameFor) that a save killed before its rename left
    // beside the settings file: those of processes no longer running. Failures are ignored.
    void removeStaleReplacements() const;

    // Runs inside write(), after the new contents are safely on disk and before they replace the
    // file. Tests inject a fault here (throw a Failure) to prove the old file survives.
    void setBeforeReplace(std::function<void()> hook) { beforeReplace_ = std::move(hook); }

private:
    std::filesystem::path path_;
    std::function<void()> beforeReplace_;
};

} // namespace ravelle::shell
