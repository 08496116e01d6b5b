// The Rule of 78s refund: from three charges and three dates, the loan, earned and refund months,
// the sum-of-the-digits fraction and each charge split into its earned part and its refund.
//
// With L = LoanDays = EndDate - BeginDate, E = EarnedDays = RefundDate - BeginDate (signed whole
// days), D = DaysPerMonth = 30.41667 and r = the rounding mode (0 or 1):
//
//   LoanMonths     n = round(L / D)                        round(x) = floor(x + 0.5)
//   EarnedMonths   e = round(max(E / D, 1))                in mode 0 ("Round up if >= .5")
//                  e = round(E / D + 1)                    in mode 1 ("Always round up")
//   RefundMonths   m = n - e                               may be 0, or negative in mode 1
//   LoanDigitSum   1 + 2 + ... + n = n(n + 1) / 2          the denominator
//   RefundDigitSum m(m + 1) / 2 when m >= 1, else 0        the numerator
//   Fraction       f = RefundDigitSum / LoanDigitSum
//   for each charge C:  Refund = cents(f * C),  Earned = C - Refund
//
// cents() rounds to whole cents as the result boxes show an amount (half a cent away from zero),
// so that the earned part and the refund, as shown, always add up to the charge.
//
// Before counting, the dates must be present and in a usable order (five checks, see
// ComputeRule78Refund); the first failing check decides the message and the date box that
// receives the focus.
#pragma once

#include "common/calendar_date.h"

#include <cstdint>
#include <string>
#include <variant>

namespace ravelle::rule78 {

// Days to months: the double nearest to 30.41667.
inline constexpr double DaysPerMonth = 30.41667;

// The longest loan period counted, in months. Its sum of the digits, 536,854,528, fits the 32-bit
// sums with room to spare; a longer period is refused with kPeriodTooLongMessage.
inline constexpr std::int32_t kMaxLoanMonths = 32767;

// How the earned months are rounded (the screen's two option buttons).
enum class Rule78Rounding : std::int16_t {
    RoundUpIfHalf = 0, // "Round up if >= .5" (the default)
    AlwaysRoundUp = 1, // "Always round up"
};

// The date boxes by index, as rejections name them for the focus.
inline constexpr int kBeginDateBox = 0;
inline constexpr int kRefundDateBox = 1;
inline constexpr int kEndDateBox = 2;

// The messages of the date checks, in the order the checks run.
inline constexpr const char* kMissingDateMessage =
    "There seems to be a missing date here somewhere.  All dates must be valid in order to do a "
    "calculation.";
inline constexpr const char* kRefundBeforeBeginMessage =
    "Refund Date can't be earlier than Begin Date";
inline constexpr const char* kEndTooSoonMessage =
    "End Date is either before Begin Date or less than 1 month after Begin Date.  We need at "
    "least a 1 month difference in order to have this calculation make sense.";
inline constexpr const char* kRefundIsEndMessage =
    "Refund Date is same as End Date.  There is no refund due.";
inline constexpr const char* kRefundAfterEndMessage = "Refund Date can't be later than End Date";
// Refused after the five checks when the loan period is longer than kMaxLoanMonths months.
inline constexpr const char* kPeriodTooLongMessage =
    "The loan period is longer than 32767 months.  Please check the Begin Date and the End Date.";

// What ComputeRule78Refund works on: the stored amounts (dollars, non-negative, already rounded
// to cents; a blank amount box counts as 0), the stored dates (none when a box holds no valid
// date) and the rounding mode.
struct Rule78Input {
    double FinanceChargeAmount = 0.0;
    double OtherCharge1Amount = 0.0;
    double OtherCharge2Amount = 0.0;
    CalendarDate BeginDate;
    CalendarDate RefundDate;
    CalendarDate EndDate;
    Rule78Rounding RoundingMode = Rule78Rounding::RoundUpIfHalf;
};

// A successful calculation: everything the result grid, its column captions and the report
// show. The month counts are whole numbers held as doubles; each refund is in whole cents and each
// earned part is its charge less the refund.
struct Rule78Result {
    // The input this result was computed from, so that screen and report read one record.
    Rule78Input Input;

    std::int32_t LoanDays = 0;   // EndDate - BeginDate
    std::int32_t EarnedDays = 0; // RefundDate - BeginDate
    std::int32_t RefundDays = 0; // LoanDays - EarnedDays

    double LoanMonths = 0.0;
    double EarnedMonths = 0.0;
    double RefundMonths = 0.0;

    std::int32_t LoanDigitSum = 0;   // the denominator
    std::int32_t RefundDigitSum = 0; // the numerator
    double Fraction = 0.0;

    double FinanceChargeEarned = 0.0;
    double FinanceChargeRefund = 0.0;
    double OtherCharge1Earned = 0.0;
    double OtherCharge1Refund = 0.0;
    double OtherCharge2Earned = 0.0;
    double OtherCharge2Refund = 0.0;
};

// A calculation refused by a date check: the message for the user (information icon, no title
// of its own) and the date box that receives the focus (kBeginDateBox, kRefundDateBox or
// kEndDateBox).
struct Rule78Rejection {
    std::string Message;
    int FocusBox = kBeginDateBox;

    friend bool operator==(const Rule78Rejection&, const Rule78Rejection&) = default;
};

using Rule78Outcome = std::variant<Rule78Result, Rule78Rejection>;

// Runs the date checks and, when they pass, the whole computation above. Checks, in order:
//   1. any date none                          -> kMissingDateMessage, begin date box
//   2. BeginDate - RefundDate >= 0            -> kRefundBeforeBeginMessage, refund date box
//   3. EndDate - BeginDate < 20               -> kEndTooSoonMessage, end date box
//   4. RefundDate - EndDate == 0              -> kRefundIsEndMessage, refund date box
//   5. RefundDate - EndDate > 0               -> kRefundAfterEndMessage, refund date box
//   6. LoanMonths > kMaxLoanMonths            -> kPeriodTooLongMessage, end date box
Rule78Outcome ComputeRule78Refund(const Rule78Input& input);

} // namespace ravelle::rule78
