// The "schedule" subcommand: the schedule of payments of a loan (given by options or a case file)
// as CSV on standard output.
#pragma once

#include <iosfwd>
#include <span>
#include <string>

namespace ravelle::cli {

int RunScheduleCommand(std::span<const std::string> args, std::ostream& out, std::ostream& err);

} // namespace ravelle::cli
