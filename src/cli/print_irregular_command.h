// "print irregular": the calculations report and the schedule of payments of a transaction read
// as "ravelle-cli irregular" reads it, printed through the Qt printer surface to a PDF file or a
// system printer.
#pragma once

#include <iosfwd>
#include <span>
#include <string>

namespace ravelle::cli {

// Runs on the arguments after "print irregular"; returns the exit status.
int RunPrintIrregularCommand(std::span<const std::string> args, std::ostream& out,
                             std::ostream& err);

} // namespace ravelle::cli
