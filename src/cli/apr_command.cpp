// The "apr" subcommand.
#include "cli/apr_command.h"

#include "cli/options.h"

#include <ostream>

namespace ravelle::cli {

int RunAprCommand(std::span<const std::string>, std::ostream&, std::ostream& err) {
    err << "ravelle-cli apr: the APR engine is not connected yet\n";
    return kExitUsage;
}

} // namespace ravelle::cli
