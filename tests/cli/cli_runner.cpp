// Runs the real ravelle-cli binary (its path comes from the build: RAVELLE_CLI_PATH).
#include "cli_runner.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <sys/wait.h>
#include <unistd.h>

namespace ravelle::cli::testing {
namespace {

std::string shellQuoted(const std::string& text) {
    std::string quoted = "'";
    for (char c : text) {
        quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
    }
    return quoted + "'";
}

std::string readAll(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

} // namespace

CliRun RunCli(const std::vector<std::string>& args, const std::string& inputPath) {
    char outPath[] = "/tmp/ravelle-cli-out-XXXXXX";
    char errPath[] = "/tmp/ravelle-cli-err-XXXXXX";
    const int outFile = mkstemp(outPath);
    const int errFile = mkstemp(errPath);
    if (outFile < 0 || errFile < 0) {
        throw std::runtime_error("cannot create temporary files");
    }
    close(outFile);
    close(errFile);
    std::string command = shellQuoted(RAVELLE_CLI_PATH);
    for (const std::string& arg : args) {
        command += ' ' + shellQuoted(arg);
    }
    command +=
        " >" + shellQuoted(outPath) + " 2>" + shellQuoted(errPath) + " <" + shellQuoted(inputPath);
    const int status = std::system(command.c_str());
    CliRun run;
    run.exitStatus = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    run.out = readAll(outPath);
    run.err = readAll(errPath);
    std::remove(outPath);
    std::remove(errPath);
    return run;
}

} // namespace ravelle::cli::testing
