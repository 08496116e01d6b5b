// The fixed texts of the Rule of 78s screen.
#include "screens/rule78/rule78_screen_texts.h"

#define PARAGRAPH "\r\n\r\n"

namespace ravelle::rule78 {
namespace {

constexpr const char* kTopics[] = {
    // 1: finance charge
    "This may or may not be equal to the amount of the TIL finance charge." PARAGRAPH
    "Under state law, some charges may not need to be rebated.  e.g. origination fees." PARAGRAPH
    "For more, see our manual, Sec. 5.6.3.3.2.",
    // 2: other charge #1
    "This entry is for other charges, such as credit insurance premiums, for which you wish to "
    "separately calculate a rebate.",
    // 3: other charge #2
    "This is an additional entry for other charges, such as credit insurance premiums, for which "
    "you wish to separately calculate a rebate.",
    // 4: begin date
    "This is the day on which interest began to be earned.  It is usually, but not always, the "
    "date the loan was created.",
    // 5: refund date
    "This is the date on which the loan is prepaid, refinanced or declared to be in "
    "default." PARAGRAPH "For more, see our manual, Sec. 5.6.2.",
    // 6: end date
    "This is the date on which the final payment was scheduled to have been paid according to "
    "the original terms of the note.",
};

} // namespace

std::string HelpTopicText(int HelpNum) {
    if (HelpNum < 1 || HelpNum > 6) {
        return {};
    }
    return kTopics[HelpNum - 1];
}

const char* const kRoundingHelpTitle = "Rounding to Determine Earned Months";

const char* const kRoundingHelpText =
    "\"Always round up\" rounds the number of \"earned\" months up whenever the pay-off month "
    "is not a full month, even when only one day of it has passed: one month is added before the "
    "months are rounded as \"Round up if >= .5\" rounds them, so 5.2 months count as 6 and 5.7 "
    "months as 7.  This reduces the refund." PARAGRAPH
    "Rounding up has historically been the custom." PARAGRAPH
    "Lending customs were set by lenders, however.  Rounding up only when the fractional pay-off "
    "month is 1/2 or more (\"Round up if >= .5\") is fairer to the borrower." PARAGRAPH
    "Exception:  When the pay-off date is less than a month after the date on which the charges "
    "began to accrue, at least 1 month is counted as earned, whichever rounding you choose, so "
    "that the calculation never rests on zero earned months." PARAGRAPH
    "The program counts the days between the dates and divides them by 30.41667 to get "
    "months.  This cannot be exact, because the calendar does not follow the earth and the moon "
    "exactly." PARAGRAPH "For more, see our manual, Sec. 5.6.2.2.";

const char* const kRule78LoadFailureText =
    "There has been an error while loading the program Rule of 78s Data Entry Screen at "
    "line \r\n\r\nPress any key for more information.";

} // namespace ravelle::rule78
