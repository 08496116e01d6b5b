// Property checks of the fuzz targets.
#include "fuzz_check.h"

#include <cstdio>
#include <cstdlib>

namespace ravelle::fuzz {

std::string Quoted(std::string_view text) {
    std::string quoted = "\"";
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        switch (c) {
        case '"':
            quoted += "\\\"";
            break;
        case '\\':
            quoted += "\\\\";
            break;
        case '\r':
            quoted += "\\r";
            break;
        case '\n':
            quoted += "\\n";
            break;
        case '\t':
            quoted += "\\t";
            break;
        default:
            if (byte >= 0x20 && byte < 0x7f) {
                quoted += c;
            } else {
                char escape[8];
                std::snprintf(escape, sizeof escape, "\\x%02x", byte);
                quoted += escape;
            }
        }
    }
    return quoted + "\"";
}

void Fail(std::string_view what, std::string_view details) {
    std::fprintf(stderr, "\n*** property failed: %.*s\n", static_cast<int>(what.size()),
                 what.data());
    if (!details.empty()) {
        std::fprintf(stderr, "%.*s\n", static_cast<int>(details.size()), details.data());
    }
    std::fflush(stderr);
    std::abort();
}

bool ShowsNotANumber(std::string_view text) {
    auto lower = [](char c) {
        return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
    };
    for (std::size_t i = 0; i + 3 <= text.size(); ++i) {
        const std::string three{lower(text[i]), lower(text[i + 1]), lower(text[i + 2])};
        if (three == "nan" || three == "inf") {
            return true;
        }
    }
    return false;
}

} // namespace ravelle::fuzz
