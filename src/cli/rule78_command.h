// The "rule78" subcommand: the Rule of 78s refund of a case given on the command line, as a
// table or as one JSON object.
#pragma once

#include <iosfwd>
#include <span>
#include <string>

namespace ravelle::cli {

int RunRule78Command(std::span<const std::string> args, std::ostream& out, std::ostream& err);

} // namespace ravelle::cli
