// The "print" subcommand: the TIL calculations report or the schedule of payments of a loan given
// on the command line, printed through the Qt printer surface to a PDF file or a system printer.
#pragma once

#include <iosfwd>
#include <span>
#include <string>

namespace ravelle::cli {

// A printing problem (the report showed notice 40): the exit status of the print subcommand.
inline constexpr int kExitPrintingProblem = 3;

int RunPrintCommand(std::span<const std::string> args, std::ostream& out, std::ostream& err);

} // namespace ravelle::cli
