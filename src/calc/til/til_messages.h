// The titles and texts of every message and question the APR engine shows, word for word. The
// TIL screen's entry rules show their refusals under the same titles.
#pragma once

#include <string>
#include <string_view>

namespace ravelle::til::messages {

inline constexpr std::string_view kTitleSorryBut = "Sorry but . . .";
inline constexpr std::string_view kTitleSorryButComma = "Sorry, but ...";
inline constexpr std::string_view kTitleDataEntryError = "Data Entry Error Message";
inline constexpr std::string_view kTitleDefault = ""; // the application's own title

// Calculate, payments short of the amount financed (style 64).
inline constexpr std::string_view kWillNotPay =
    "The numbers you have entered will not pay the loan you have described. \r\r"
    "Please double check your numbers.";

// Calculate, total of payments above ten times the amount financed (question, style 308).
inline constexpr std::string_view kMoreThanFiveTimes =
    "The numbers you have entered indicate that the total of payments will be more than 5 times "
    "the amount of loan you have described.  This may be beyond the capabilities of this "
    "program.\r\rDo you want proceed and see what the program comes up with?";

// Calculate, two payments whose irregular amounts repay the loan (question, style 308).
std::string MostCommonIrrelevant(double mostCommonPayment);

// Calculate, payments that exactly repay the amount financed (question, style 308).
inline constexpr std::string_view kExactlyPay =
    "The numbers you entered will exactly pay the loan you have described. \r\r"
    "But the Finance Charge will be zero - and the accuracy of this program at zero interest is "
    "somewhat questionable.\r\n\r\nDo you want proceed and see what the program comes up with?";

// The missing-entry guard (style 16, "Data Entry Error Message").
inline constexpr std::string_view kSpecifyAmountFinanced = "You must specify the Amount Financed.";
inline constexpr std::string_view kSpecifyNumberOfPayments =
    "You must specify the Number of Payments.";
inline constexpr std::string_view kSpecifyMostCommonPayment =
    "You must specify the amount of the Most Common Payment.";

// The solve gives a rate of exactly 0 (style 0, the application's title).
inline constexpr std::string_view kZeroInterest =
    "This appears to be a Zero Interest Rate situation.\r\n\r\n"
    "Please check the numbers you have entered to be sure they are what you want.";

// The solve loop gives up (style 64, "Sorry, but ...").
inline constexpr std::string_view kSolveGaveUp =
    "This problem does not seem to have a logical solution or for some other reason is beyond "
    "the capability of this program.\r\n\r\n"
    "The most likely problem is that the payment amount you have entered is too small to pay off "
    "the Amount Financed over the term of the loan.  Stated otherwise, the Amount Financed may "
    "be greater than the Total of Payments.\r\n\r\nPlease check the numbers.";

// The refinement exceeds its pass limit (style 64, "Sorry, but ...").
inline constexpr std::string_view kPassLimitGaveUp =
    "This problem does not seem to have a logical solution or for some other reason is beyond "
    "the capability of this program.\r\n\r\nPlease check the numbers.";

} // namespace ravelle::til::messages
