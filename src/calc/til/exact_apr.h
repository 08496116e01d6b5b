// The TIL screen's loan through the exact engine of 12 CFR 1026, Appendix J: the loan placed in
// unit-periods of its frequency, its APR from the appj solver, how far the stepped APR of the
// screen lies from it, and the verdicts on a creditor's disclosed figures. No Qt; one code path
// for the screen, the calculations report, ravelle-cli and the batch runner.
//
// Placing the loan (Appendix J):
//   Monthly, Weekly, Every two weeks, Every four weeks: the unit-period is the payment period, a
//     month or 1, 2 or 4 weeks (b)(4)(i). The amount financed is the advance at t = 0. The first
//     payment comes after the first period's days, counted as a period given in days is counted:
//     whole unit-periods of 30 days for a month (b)(5)(ii) or of 7, 14 or 28 days (b)(5)(iv), the
//     days left over divided by the same number as the fraction f (45 days monthly: t = 1,
//     f = 0.5). Each later payment comes one unit-period after the one before; the final payment
//     is the last. This is appj::PeriodicLoanFlows.
//   Actual Days: a single advance, single payment transaction, whose unit-period is its term but
//     never more than a year (b)(4)(ii). Only the term's days are known, so:
//     - a term of d < 365 days is one unit-period of d days, 365 / d of them a year (b)(5)(vii);
//       the payment stands at t = 1, f = 0, and the APR is simple interest over the term, the
//       figure the stepped search finds too;
//     - a term of 365 days or more has a year as its unit-period (b)(5)(v). With no dates a year
//       is taken as 365 days: the payment stands at t = d / 365 full years and f = (d mod 365) /
//       365, the remainder counted in days as (b)(5)(v)(B) counts one that is not whole months.
//       Whole years compound, so beyond a year the exact APR lies below the stepped one, which
//       divides the simple interest of the whole term by its length (2 years at 50% interest:
//       exact 22.4745%, stepped 25.0000%). 365 days give the same rate either way.
#pragma once

#include "calc/appj/appj_engine.h"
#include "calc/til/til_loan.h"
#include "calc/tolerance/disclosure_tolerance.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ravelle::til {

// A loan as the TIL screen describes it.
struct ExactAprLoan {
    double amountFinanced = 0.0;
    int payments = 0;
    double payment = 0.0;               // the most common (regular) payment
    std::optional<double> firstPayment; // none: the regular payment
    std::optional<double> finalPayment; // none: the regular payment
    // The frequency list's text: "Monthly", "Weekly", "Every two weeks", "Every four weeks" or
    // "Actual Days" (a single payment of `payment` after `firstPeriodDays` days).
    std::string frequency = "Monthly";
    int firstPeriodDays = 0; // from the loan date to the first payment
};

// The loan the record holds after Calculate: PV6Loan, NumMonths, PV6PerPmt, FirstPerDays, the
// irregular first and final payments when there are two payments or more, and the list's text.
ExactAprLoan ExactAprLoanOf(const TilLoan& loan, std::string_view frequencyListText);

// The loan in unit-periods, ready for appj::ComputeTimedAppj.
struct PlacedLoan {
    appj::UnitPeriod unitPeriod;
    std::vector<appj::TimedFlow> flows;
};

// Refused, with the message the user reads: a frequency not in the list, fewer than one
// payment, an Actual Days loan of more than one payment, and a first period of less than a day.
appj::Outcome<PlacedLoan> PlaceLoan(const ExactAprLoan& loan);

// The APR of Appendix J for the loan: PlaceLoan, then appj::ComputeTimedAppj (whose refusals,
// such as a loan with no finance charge, come back as they are).
appj::Outcome<appj::AppjResult> ComputeExactApr(const ExactAprLoan& loan);

// An APR in percent as the exact figure is shown: four decimals, "11.1232%", "0.5000%".
std::string ExactAprText(double aprPercent);

// The stepped APR is told apart from the exact one when they differ by more than this many
// percentage points (half a unit in the fourth decimal is far below it; a step of the search can
// overshoot by a few ten-thousandths).
inline constexpr double kSteppedAprAgreement = 0.005;

// "The stepped APR of 17.3508% differs from the exact 17.5999% by 0.2491 point." when the two
// APRs (percent) differ by more than kSteppedAprAgreement; none when they agree.
std::optional<std::string> SteppedAprWarning(double steppedApr, double exactApr);

// A disclosure judged against the loan's exact APR and finance charge.
struct TilDisclosureCheck {
    appj::AppjResult exact;
    tolerance::Verdicts verdicts;
};

// The exact APR of the loan and the verdicts of tolerance::JudgeDisclosure on `disclosed`: the
// APR under 12 CFR 1026.22(a)(2) (the loan's flows are never irregular: an odd first period and
// odd first or final payments do not make it so), or (a)(4)/(a)(5) for a loan secured by a
// dwelling; the finance charge under 1026.18(d)(1) or (d)(2). Refused as ComputeExactApr.
appj::Outcome<TilDisclosureCheck> CheckTilDisclosure(const ExactAprLoan& loan,
                                                     const tolerance::Disclosed& disclosed);

} // namespace ravelle::til
