// The "irregular" subcommand: the APR of any schedule of advances and payments by Regulation Z,
// Appendix J, read from a JSON file, with verdicts on the disclosed APR and finance charge.
#pragma once

#include <iosfwd>
#include <span>
#include <string>

namespace ravelle::cli {

int RunIrregularCommand(std::span<const std::string> args, std::ostream& out, std::ostream& err);

} // namespace ravelle::cli
