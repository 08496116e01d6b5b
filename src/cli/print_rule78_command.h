// "print rule78": the Rule of 78s report of a case given on the command line, printed through the
// Qt printer surface to a PDF file or a system printer.
#pragma once

#include <iosfwd>
#include <span>
#include <string>

namespace ravelle::cli {

// Runs on the arguments after "print rule78"; returns the exit status.
int RunPrintRule78Command(std::span<const std::string> args, std::ostream& out, std::ostream& err);

} // namespace ravelle::cli
