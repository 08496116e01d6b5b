// A disclosed annual percentage rate as a person writes it, read with the decimals it is stated
// with, which 12 CFR 1026.22(a)(4) needs ("results from the disclosed finance charge" to the
// disclosed decimals). No Qt; shared by the disclosure check, ravelle-cli and the batch runner.
#pragma once

#include <optional>
#include <string_view>

namespace ravelle::tolerance {

// The largest disclosed APR read, in percent.
inline constexpr double kMaxDisclosedApr = 100000.0;

struct DisclosedApr {
    double apr = 0.0; // percent
    int decimals = 0; // digits after the decimal point as written ("11.00": 2, "11": 0)
};

// Digits with at most one decimal point and at least one digit, optionally followed by "%",
// blanks around them ignored: "11.00", " 9.875% ", "12", ".5". No value for anything else (signs,
// "$", thousands commas, exponents, an empty text) nor for an APR above kMaxDisclosedApr.
std::optional<DisclosedApr> ReadDisclosedApr(std::string_view text);

} // namespace ravelle::tolerance
