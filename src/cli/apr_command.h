// The "apr" subcommand: the Truth-in-Lending APR of a loan given on the command line.
#pragma once

#include <iosfwd>
#include <span>
#include <string>

namespace ravelle::cli {

int RunAprCommand(std::span<const std::string> args, std::ostream& out, std::ostream& err);

} // namespace ravelle::cli
