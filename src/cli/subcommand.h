// The shape of one ravelle-cli subcommand: each lives in a file of its own and is listed once in
// the dispatch table of main.cpp.
#pragma once

#include <iosfwd>
#include <span>
#include <string>
#include <string_view>

namespace ravelle::cli {

// Runs a subcommand on the arguments that follow its name; returns the exit status
// (kExitSuccess, kExitRefused or kExitUsage of options.h).
using SubcommandRun = int (*)(std::span<const std::string> args, std::ostream& out,
                              std::ostream& err);

struct Subcommand {
    std::string_view name;
    std::string_view summary; // one line for the program's --help
    SubcommandRun run;
};

} // namespace ravelle::cli
