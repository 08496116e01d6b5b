// What the desktop program does before its windows: the options it answers without a display
// (--help, --version), and the one line it prints instead of Qt's abort when no display can be
// opened.
#pragma once

#include <QApplication>

#include <iosfwd>
#include <memory>
#include <optional>

namespace ravelle::app {

// The text of `ravelle --help`.
extern const char* const kDesktopHelp;

// Answers --help and --version on `out`; the exit status then, nothing when neither was given
// (the program starts, and Qt takes the options it knows).
std::optional<int> AnswerInformationOptions(int argc, char** argv, std::ostream& out);

// The QApplication; when no display can be opened, prints "ravelle: no display: <why>; for the
// command line use ravelle-cli" on standard error and ends the program with status 1 instead of
// letting Qt abort with its own messages.
std::unique_ptr<QApplication> StartApplicationOrExplain(int& argc, char** argv);

} // namespace ravelle::app
