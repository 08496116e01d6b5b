// The program's title, version and maker, as the main menu, the About box and the message window
// show them.
#pragma once

#include <string>

namespace ravelle::shell {

inline constexpr const char* kProgramTitle = "Ravelle";
inline constexpr int kVersionMajor = 2;
inline constexpr int kVersionMinor = 2;
inline constexpr int kVersionRevision = 0;

// "2.2.0": major, minor and revision joined by ".".
inline std::string VersionText() {
    return std::to_string(kVersionMajor) + "." + std::to_string(kVersionMinor) + "." +
           std::to_string(kVersionRevision);
}

// The maker and how to reach it. Fictitious placeholders: reserved telephone and internet names.
inline constexpr const char* kMakerName = "Ravelle Legal Software";
inline constexpr const char* kMakerPostBox = "P.O. Box 100";
inline constexpr const char* kMakerCity = "Anytown, ST 00000";
inline constexpr const char* kMakerTelephone = "Telephone (555) 555-0100";
inline constexpr const char* kMakerEmail = "E-mail: support@example.com";
inline constexpr const char* kMakerHomePage = "Home page: www.example.com";
inline constexpr const char* kCopyrightLine = "Copyright (c) 1996-2002 Ravelle Legal Software";
inline constexpr const char* kAuthorsLine = "The Ravelle development team, Anytown";

// The maker's other program, the subject of message 121.
inline constexpr const char* kRelatedProgramName = "Ravelle Multi-Payment APR";

} // namespace ravelle::shell
