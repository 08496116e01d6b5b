// Program texts on the terminal: the CR LF and lone CR line breaks of messages become the
// terminal's line ends.
#pragma once

#include <string>
#include <string_view>

namespace ravelle::cli {

std::string TerminalLines(std::string_view text);

} // namespace ravelle::cli
