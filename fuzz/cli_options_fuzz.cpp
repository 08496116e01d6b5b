// Fuzz target: ravelle-cli's option parser and the option handling of its "apr" and "rule78"
// subcommands, run in this process. The input is a command line, one argument per line; the
// first names the subcommand. What must hold:
//   - the command ends with 0 (a result), 2 (refused) or 1 (a usage error), and nothing escapes
//     it but what the program's main reports as a usage error;
//   - a usage error says why on the error stream and prints nothing on the output;
//   - --help prints the usage and succeeds whenever the options parse;
//   - --json prints one JSON object that parses; an "apr" result's APR value is the APR it shows
//     to four decimals, and a refusal's is null;
//   - a result is printed on the output.
#include "fuzz_check.h"

#include "cli/apr_command.h"
#include "cli/options.h"
#include "cli/rule78_command.h"
#include "cli/subcommand.h"
#include "common/number_reading.h"
#include "shell/testing/scripted_message_boxes.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <exception>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

namespace {

using namespace ravelle;
using fuzz::Check;
using fuzz::CheckEqual;
using fuzz::Quoted;

std::vector<std::string> argumentsOf(const std::string& text) {
    std::vector<std::string> args;
    std::size_t start = 0;
    while (start <= text.size()) {
        const std::size_t end = std::min(text.find('\n', start), text.size());
        args.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    if (!args.empty() && args.back().empty()) {
        args.pop_back(); // the line end of the last argument
    }
    return args;
}

std::string commandLine(const std::vector<std::string>& args) {
    std::string line = "ravelle-cli";
    for (const std::string& arg : args) {
        line += " " + Quoted(arg);
    }
    return line;
}

// Runs a subcommand as main does: an exception that escapes it is a usage error.
int run(cli::SubcommandRun command, std::string_view name, const std::vector<std::string>& args,
        std::ostringstream& out, std::ostringstream& err) {
    try {
        return command(std::span(args).subspan(1), out, err);
    } catch (const std::exception& failure) {
        err << "ravelle-cli " << name << ": " << failure.what() << '\n';
        return cli::kExitUsage;
    }
}

// The APR of an "apr" result agrees with the four-decimal APR it shows; a refusal has none.
void checkAprJson(const nlohmann::json& parsed, int status, const std::string& context) {
    Check(parsed.contains("apr") && parsed.contains("apr_4"), "apr JSON has its APR fields",
          context);
    if (status != cli::kExitSuccess) {
        Check(parsed["apr"].is_null(), "a refused APR is null", context);
        return;
    }
    Check(parsed["apr"].is_number() && parsed["apr_4"].is_string(), "a computed APR is shown",
          context);
    std::string shown = parsed["apr_4"].get<std::string>();
    Check(!shown.empty() && shown.back() == '%', "the APR text ends with %", context);
    shown.pop_back();
    const std::optional<double> percent = ReadNumber(shown);
    const double apr = parsed["apr"].get<double>();
    Check(percent.has_value() && std::fabs(*percent - apr) <= 0.00005 + std::fabs(apr) * 1e-14,
          "the APR value is the APR shown to four decimals", context);
}

bool hasArgument(const std::vector<std::string>& args, std::string_view arg) {
    return std::find(args.begin() + 1, args.end(), arg) != args.end();
}

// Whether --help stands as an option, walking the arguments as the option layer does: the
// argument after an option that takes a value is that value ("--begin --help" is a date), the
// flags take none.
bool asksForHelp(const std::vector<std::string>& args) {
    constexpr std::string_view kFlags[] = {"--json", "--help", "--secured-by-dwelling"};
    for (std::size_t i = 1; i < args.size(); ++i) {
        const std::string& arg = args[i];
        if (arg == "--help") {
            return true;
        }
        const bool flag = std::find(std::begin(kFlags), std::end(kFlags), arg) != std::end(kFlags);
        if (arg.rfind("--", 0) == 0 && arg.find('=') == std::string::npos && !flag) {
            ++i; // its value
        }
    }
    return false;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::vector<std::string> args =
        argumentsOf(std::string(reinterpret_cast<const char*>(data), size));
    if (args.empty()) {
        return 0;
    }
    cli::SubcommandRun command = nullptr;
    if (args[0] == "apr") {
        command = cli::RunAprCommand;
    } else if (args[0] == "rule78") {
        command = cli::RunRule78Command;
    } else {
        return 0;
    }
    // The commands answer their own questions; a box reaching the shell's seam is a fault.
    shell::testing::ScriptedMessageBoxes boxes;
    std::ostringstream out;
    std::ostringstream err;
    const int status = run(command, args[0], args, out, err);
    const std::string context = commandLine(args) + "\nexit " + std::to_string(status) +
                                "\nout: " + Quoted(out.str()) + "\nerr: " + Quoted(err.str());

    Check(status == cli::kExitSuccess || status == cli::kExitRefused || status == cli::kExitUsage,
          "the exit status is 0, 1 or 2", context);
    Check(boxes.shown().empty(), "the command line shows no message box", context);
    if (status == cli::kExitUsage) {
        Check(!err.str().empty(), "a usage error says why", context);
        CheckEqual(std::string(), out.str(), "a usage error prints no result", context);
        return 0;
    }
    if (asksForHelp(args)) {
        CheckEqual(cli::kExitSuccess, status, "--help succeeds", context);
        Check(out.str().rfind("Usage: ravelle-cli " + args[0], 0) == 0, "--help prints the usage",
              context);
        return 0;
    }
    if (status == cli::kExitSuccess) {
        Check(!out.str().empty(), "a result is printed", context);
    }
    if (hasArgument(args, "--json") && !out.str().empty()) {
        nlohmann::json parsed;
        try {
            parsed = nlohmann::json::parse(out.str());
        } catch (const nlohmann::json::exception& error) {
            fuzz::Fail("--json prints JSON", context + "\n" + error.what());
        }
        Check(parsed.is_object(), "--json prints one object", context);
        if (args[0] == "apr") {
            checkAprJson(parsed, status, context);
        }
    }
    return 0;
}
