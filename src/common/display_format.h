// Display patterns: the one formatter that turns numbers and texts into the texts that screens
// and reports show.
//
// Numeric patterns ("#,###,###.00", "###.000%", "$##,###.00", "####", ".####", ...):
//   #  a digit shown only when significant (a zero integer part shows nothing: 0.5 -> ".50");
//      after the point, a digit shown only when it is not a trailing zero (.2500 -> ".25")
//   0  a digit always shown
//   ,  among the integer placeholders: group the integer part by threes
//   .  the decimal point, always shown when the pattern has one
//   %  the value is multiplied by 100 and "%" is shown
//   any other character ("$") is shown where it stands.
// Decimals round half away from zero on the number's decimal text to 15 significant digits,
// not on its binary value, so 1.005 shows as 1.01 with ".00". A negative value gets a leading
// "-" before everything else ("-$1.00", "-.002%").
//
// Text patterns "@@@@...": the text right-aligned in a field of as many characters, blanks on
// the left; a longer text stays whole.
#pragma once

#include <string>
#include <string_view>

namespace ravelle {

// A number through a pattern. A text pattern ("@@@@") applies to the number's plain text.
std::string Format(double value, std::string_view pattern);

// A text through a pattern. A text pattern right-aligns it; a numeric pattern formats the
// number the text reads as (ReadNumber) and returns any other text unchanged.
std::string FormatText(std::string_view text, std::string_view pattern);

} // namespace ravelle
