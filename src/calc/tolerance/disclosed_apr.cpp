// Reading a disclosed APR and the decimals it is stated with.
#include "calc/tolerance/disclosed_apr.h"

#include "common/number_reading.h"

namespace ravelle::tolerance {

std::optional<DisclosedApr> ReadDisclosedApr(std::string_view text) {
    const std::size_t first = text.find_first_not_of(' ');
    if (first == std::string_view::npos) {
        return std::nullopt;
    }
    text = text.substr(first, text.find_last_not_of(' ') - first + 1);
    if (text.back() == '%') {
        text.remove_suffix(1);
    }
    const std::size_t point = text.find('.');
    const bool wellFormed =
        !text.empty() && text.find_first_not_of("0123456789.") == std::string_view::npos &&
        (point == std::string_view::npos || text.find('.', point + 1) == std::string_view::npos) &&
        text.find_first_of("0123456789") != std::string_view::npos;
    if (!wellFormed) {
        return std::nullopt;
    }
    const std::optional<double> apr = ReadNumber(text);
    if (!apr || *apr > kMaxDisclosedApr) {
        return std::nullopt;
    }
    return DisclosedApr{
        *apr, point == std::string_view::npos ? 0 : static_cast<int>(text.size() - point - 1)};
}

} // namespace ravelle::tolerance
