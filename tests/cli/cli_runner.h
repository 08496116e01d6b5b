// Runs the real ravelle-cli binary with arguments and captures its exit status and output.
#pragma once

#include <string>
#include <vector>

namespace ravelle::cli::testing {

struct CliRun {
    int exitStatus = -1;
    std::string out;
    std::string err;
};

// `args` follow the program name; each is passed as one argument, whatever it holds. Standard
// input is `inputPath` when given, else empty.
CliRun RunCli(const std::vector<std::string>& args, const std::string& inputPath = "/dev/null");

} // namespace ravelle::cli::testing
