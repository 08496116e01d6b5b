// The "batch" subcommand: every loan of a CSV file computed as "ravelle-cli apr" computes one,
// with the verdicts on its disclosed figures, written as CSV in the order read.
#pragma once

#include <iosfwd>
#include <span>
#include <string>

namespace ravelle::cli {

int RunBatchCommand(std::span<const std::string> args, std::ostream& out, std::ostream& err);

} // namespace ravelle::cli
