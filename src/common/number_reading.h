// Turning texts into numbers: the leading-number reader, the "reads as a number" test used by the
// display patterns and the entry checks, and the strict conversions.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace ravelle {

// Leading-number reading: blanks are skipped, the longest leading decimal number (sign, digits,
// one decimal point) is taken; a text without a leading number gives 0. "  12abc" gives 12.
double LeadingNumber(std::string_view text);

// The value of a text that reads as a number as a whole: surrounding blanks, a sign, a dollar
// sign, thousands separators in the integer part, one decimal point and an exponent are allowed
// ("$1,234.567", " -12 ", "1e3"). Anything else, and an empty text, gives no value.
std::optional<double> ReadNumber(std::string_view text);

// Strict conversion of a text that must be a number (a settings line, a days text): the value
// ReadNumber gives; Failure 13 "Type mismatch" for a text that does not read as a number.
double StrictNumber(std::string_view text);

// Strict conversion to a 32-bit integer, as colours are read: the text must read as a number
// (StrictNumber); halves round to even. Throws Failure 13 "Type mismatch" for a text that is not a
// number and Failure 6 "Overflow" for a value outside the 32-bit range.
std::int32_t StrictInt32(std::string_view text);

// A number as plain text, its shortest form with up to 15 significant digits and no grouping:
// 150, 150.5, 0.5, -2; very large or small values in exponent form (1E+15, 1E-05).
std::string NumberText(double value);

} // namespace ravelle
