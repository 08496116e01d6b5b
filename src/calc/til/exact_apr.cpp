// The TIL screen's loan placed in unit-periods and computed by the Appendix J engine.
#include "calc/til/exact_apr.h"

#include "calc/appj/periodic_loan.h"
#include "calc/til/frequency_table.h"
#include "common/display_format.h"

#include <cmath>

namespace ravelle::til {
namespace {

// Days in a year when a term is known only by its days.
constexpr int kDaysPerYear = 365;

// A month for the 30-day period, otherwise its weeks (7, 14 or 28 days).
appj::UnitPeriod unitPeriodOf(const Frequency& frequency) {
    const int days = static_cast<int>(frequency.LengthofPeriod);
    return days == 30 ? appj::UnitPeriod::Months(1) : appj::UnitPeriod::Weeks(days / 7);
}

// A percentage as shown to four decimals.
double toFourDecimals(double percent) {
    return std::round(percent * 10000.0) / 10000.0;
}

// A single payment after `days` days: 12 CFR 1026, Appendix J (b)(4)(ii) with (b)(5)(v) and
// (b)(5)(vii), as the header sets out.
PlacedLoan singlePayment(const ExactAprLoan& loan) {
    const int days = loan.firstPeriodDays;
    PlacedLoan placed;
    placed.flows.push_back({appj::FlowKind::Advance, loan.amountFinanced, 0, 0.0});
    if (days < kDaysPerYear) {
        placed.unitPeriod = appj::UnitPeriod::Days(days);
        placed.flows.push_back({appj::FlowKind::Payment, loan.payment, 1, 0.0});
    } else {
        placed.unitPeriod = appj::UnitPeriod::Year();
        placed.flows.push_back({appj::FlowKind::Payment, loan.payment, days / kDaysPerYear,
                                static_cast<double>(days % kDaysPerYear) / kDaysPerYear});
    }
    return placed;
}

} // namespace

ExactAprLoan ExactAprLoanOf(const TilLoan& loan, std::string_view frequencyListText) {
    ExactAprLoan exact;
    exact.amountFinanced = loan.PV6Loan;
    exact.payments = static_cast<int>(std::lround(loan.NumMonths));
    exact.payment = loan.PV6PerPmt;
    if (exact.payments >= 2) {
        exact.firstPayment = loan.IrregPmt;
        exact.finalPayment = loan.IrregFinalPayment;
    }
    exact.frequency = std::string(frequencyListText);
    exact.firstPeriodDays = loan.FirstPerDays;
    return exact;
}

appj::Outcome<PlacedLoan> PlaceLoan(const ExactAprLoan& loan) {
    const Frequency* frequency = FindFrequency(loan.frequency);
    if (frequency == nullptr) {
        return appj::Refusal{"The frequency must be Monthly, Weekly, Every two weeks, Every four "
                             "weeks or Actual Days, not \"" +
                                 loan.frequency + "\".",
                             std::nullopt};
    }
    if (loan.payments < 1) {
        return appj::Refusal{"The loan must have at least one payment.", std::nullopt};
    }
    if (loan.firstPeriodDays < 1) {
        return appj::Refusal{"The first period must be at least one day long.", std::nullopt};
    }
    if (frequency->isActualDays) {
        if (loan.payments != 1) {
            return appj::Refusal{"An Actual Days loan is a single payment, not " +
                                     std::to_string(loan.payments) + " payments.",
                                 std::nullopt};
        }
        return singlePayment(loan);
    }
    appj::PeriodicLoan periodic;
    periodic.amountFinanced = loan.amountFinanced;
    periodic.payments = loan.payments;
    periodic.payment = loan.payment;
    periodic.firstPayment = loan.firstPayment;
    periodic.finalPayment = loan.finalPayment;
    periodic.firstPeriodDays = loan.firstPeriodDays;
    periodic.daysPerUnitPeriod = static_cast<int>(frequency->LengthofPeriod);
    return PlacedLoan{unitPeriodOf(*frequency), appj::PeriodicLoanFlows(periodic)};
}

appj::Outcome<appj::AppjResult> ComputeExactApr(const ExactAprLoan& loan) {
    const appj::Outcome<PlacedLoan> placed = PlaceLoan(loan);
    if (const appj::Refusal* refusal = std::get_if<appj::Refusal>(&placed)) {
        return *refusal;
    }
    const PlacedLoan& timed = std::get<PlacedLoan>(placed);
    return appj::ComputeTimedAppj(timed.unitPeriod, timed.flows);
}

std::string ExactAprText(double aprPercent) {
    return Format(aprPercent / 100.0, "#0.0000%");
}

std::optional<std::string> SteppedAprWarning(double steppedApr, double exactApr) {
    // Rates closer than tolerance::kRateComparisonMargin count as equal, as the verdicts count
    // them.
    if (!(std::abs(steppedApr - exactApr) >
          kSteppedAprAgreement + tolerance::kRateComparisonMargin)) {
        return std::nullopt;
    }
    // The difference of the two figures as shown, so that the sentence adds up.
    const double shownDifference = std::abs(toFourDecimals(steppedApr) - toFourDecimals(exactApr));
    return "The stepped APR of " + ExactAprText(steppedApr) + " differs from the exact " +
           ExactAprText(exactApr) + " by " + Format(shownDifference, "#0.0000") + " point.";
}

appj::Outcome<TilDisclosureCheck> CheckTilDisclosure(const ExactAprLoan& loan,
                                                     const tolerance::Disclosed& disclosed) {
    appj::Outcome<appj::AppjResult> computed = ComputeExactApr(loan);
    if (const appj::Refusal* refusal = std::get_if<appj::Refusal>(&computed)) {
        return *refusal;
    }
    TilDisclosureCheck check;
    check.exact = std::move(std::get<appj::AppjResult>(computed));
    check.verdicts = tolerance::JudgeDisclosure(check.exact, disclosed);
    return check;
}

} // namespace ravelle::til
