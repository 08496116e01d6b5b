// The Rule of 78s refund computation; the formulas are written out in rule78_refund.h.
#include "calc/rule78/rule78_refund.h"

#include "common/display_format.h"
#include "common/number_reading.h"

#include <cmath>

namespace ravelle::rule78 {
namespace {

// A period shorter than this many days is refused (check 3). Twenty days are 0.6575 months and
// so round to one whole month, the shortest loan that can be counted.
constexpr std::int32_t kMinLoanDays = 20;

// round(x) = floor(x + 0.5): a fractional part of .5 or more rounds up. No whole number of days
// divided by DaysPerMonth ends in an exact half, so no tie is ever broken here.
double roundMonths(double rawMonths) {
    return std::floor(rawMonths + 0.5);
}

// 1 + 2 + ... + n = n(n + 1) / 2, and 0 for n below 1. Callers keep n within kMaxLoanMonths, so
// the sum fits 32 bits.
std::int32_t digitSum(double wholeMonths) {
    if (wholeMonths < 1.0) {
        return 0;
    }
    const auto n = static_cast<std::int64_t>(wholeMonths);
    return static_cast<std::int32_t>(n * (n + 1) / 2);
}

// Dollars rounded to whole cents as the result boxes and the report show them: half a cent and
// more away from zero, on the amount's decimal text ("##,###.00").
double inCents(double dollars) {
    return ReadNumber(Format(dollars, "0.00")).value_or(0.0);
}

Rule78Rejection reject(const char* message, int focusBox) {
    return {message, focusBox};
}

} // namespace

Rule78Outcome ComputeRule78Refund(const Rule78Input& input) {
    // Step 1: the date checks, the first that fails decides.
    if (input.BeginDate.isNone() || input.RefundDate.isNone() || input.EndDate.isNone()) {
        return reject(kMissingDateMessage, kBeginDateBox);
    }
    if (DaysBetween(input.RefundDate, input.BeginDate) >= 0) {
        return reject(kRefundBeforeBeginMessage, kRefundDateBox);
    }
    if (DaysBetween(input.BeginDate, input.EndDate) < kMinLoanDays) {
        return reject(kEndTooSoonMessage, kEndDateBox);
    }
    const std::int32_t refundAfterEnd = DaysBetween(input.EndDate, input.RefundDate);
    if (refundAfterEnd == 0) {
        return reject(kRefundIsEndMessage, kRefundDateBox);
    }
    if (refundAfterEnd > 0) {
        return reject(kRefundAfterEndMessage, kRefundDateBox);
    }

    Rule78Result result;
    result.Input = input;

    // Step 2: days and months.
    result.LoanDays = DaysBetween(input.BeginDate, input.EndDate);
    result.EarnedDays = DaysBetween(input.BeginDate, input.RefundDate);
    result.RefundDays = result.LoanDays - result.EarnedDays;

    const double mode = static_cast<double>(input.RoundingMode);
    const double rawLoanMonths = result.LoanDays / DaysPerMonth;
    double rawEarnedMonths = result.EarnedDays / DaysPerMonth;
    // Less than a month earned counts as one month, except when always rounding up, where the
    // added month does the same and more.
    if (rawEarnedMonths < 1.0 && input.RoundingMode != Rule78Rounding::AlwaysRoundUp) {
        rawEarnedMonths = 1.0;
    }
    result.LoanMonths = roundMonths(rawLoanMonths);
    result.EarnedMonths = roundMonths(rawEarnedMonths + mode);
    result.RefundMonths = result.LoanMonths - result.EarnedMonths;

    if (result.LoanMonths > kMaxLoanMonths) {
        return reject(kPeriodTooLongMessage, kEndDateBox);
    }

    // Steps 3 and 4: the sums of the digits and the fraction.
    result.LoanDigitSum = digitSum(result.LoanMonths);
    result.RefundDigitSum = digitSum(result.RefundMonths);
    result.Fraction = static_cast<double>(result.RefundDigitSum) / result.LoanDigitSum;

    // Step 5: each charge split into its refund, f * C rounded to cents, and its earned part,
    // the charge less that refund, so that the two always add up to the charge as shown.
    const double f = result.Fraction;
    auto split = [f](double charge, double& earned, double& refund) {
        refund = inCents(f * charge);
        earned = inCents(charge - refund);
    };
    split(input.FinanceChargeAmount, result.FinanceChargeEarned, result.FinanceChargeRefund);
    split(input.OtherCharge1Amount, result.OtherCharge1Earned, result.OtherCharge1Refund);
    split(input.OtherCharge2Amount, result.OtherCharge2Earned, result.OtherCharge2Refund);
    return result;
}

} // namespace ravelle::rule78
