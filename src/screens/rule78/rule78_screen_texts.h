// The fixed texts of the Rule of 78s screen: the help topics of its entry boxes, the explanation
// of the rounding choice and the message of a failed load.
#pragma once

#include <string>

namespace ravelle::rule78 {

// The help topic HelpNum shown in the help box: 1 finance charge, 2 other charge #1, 3 other
// charge #2, 4 begin date, 5 refund date, 6 end date. Any other number gives "".
std::string HelpTopicText(int HelpNum);

// The "&Help" button of the rounding frame (also F1): an OK box without an icon.
extern const char* const kRoundingHelpTitle;
extern const char* const kRoundingHelpText;

// Shown (OK, no icon, no title) when loading the screen fails, before notice 19.
extern const char* const kRule78LoadFailureText;

} // namespace ravelle::rule78
