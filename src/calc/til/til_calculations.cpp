// TilCalculations: the two preparations and the solve loop (see til_calculations.h).
#include "calc/til/til_calculations.h"

#include "calc/til/frequency_table.h"
#include "calc/til/result_texts.h"
#include "calc/til/solve_rate.h"
#include "calc/til/til_messages.h"
#include "calc/til/til_refinement.h"
#include "common/checked_arithmetic.h"
#include "common/display_format.h"
#include "common/failure.h"
#include "common/number_reading.h"

#include <optional>

namespace ravelle::til {
namespace {

// Values of one TilCalculations that are not part of the record.
struct SolveCells {
    double AverageAmount = 0.0;
    double Changefactor = 0.0;
    double PartPerIntRate = 0.0;
};

double startingStep(double presval) {
    return presval > kLargeLoanAbove ? kLargeLoanStep : kStep;
}

// The days text as a 16-bit integer, as the Actual Days path reads it: a text that does not
// read as a number, or a value beyond 16 bits, is a run-time failure.
double daysTextAsInteger(const std::string& text) {
    return checked::ToInt16(StrictNumber(text));
}

void prepareRegular(TilLoan& loan, TilHost& host, SolveCells& cells) {
    loan.presval = loan.PV6Loan;
    loan.Pmnt = loan.PV6PerPmt;
    const double total =
        (loan.NumMonths - 2) * loan.PV6PerPmt + loan.IrregPmt + loan.IrregFinalPayment;
    cells.AverageAmount = checked::Divide(checked::Finite(total), loan.NumMonths);
    cells.Changefactor = startingStep(loan.presval);
    loan.TotalOfPayments = total;
    loan.FinanceCharge = loan.TotalOfPayments - loan.presval;
    WriteLoanTexts(loan, host);
}

void prepareActualDays(TilLoan& loan, TilHost& host, SolveCells& cells) {
    loan.TotalOfPayments = loan.PV6PerPmt;
    loan.NumMonths = 1;
    loan.LengthofPeriod = daysTextAsInteger(host.EntryText(EntryField::TextNumDaysInFirstPeriod));
    loan.ratedivisor = checked::Divide(365.0, loan.LengthofPeriod) * 100.0;
    loan.presval = loan.PV6Loan;
    cells.AverageAmount = loan.PV6PerPmt;
    cells.Changefactor = startingStep(loan.presval);
    loan.FinanceCharge = loan.TotalOfPayments - loan.presval;
    WriteLoanTexts(loan, host);
}

void giveUp(TilLoan& loan, TilHost& host) {
    loan.testrate = 0.0;
    loan.Guess = 0.0;
    host.Show(kStyleInformation, messages::kTitleSorryButComma, messages::kSolveGaveUp);
    ClearResults(host);
}

// A bound on the solve loop beyond the Guess limit, for a record whose Guess cannot climb to it
// by steps of 0.01 (a huge negative value): about 600 attempts cover any Guess from -1 upwards.
constexpr int kMaxSolveAttempts = 100000;

} // namespace

void TilCalculations(TilLoan& loan, TilHost& host) {
    SolveCells cells;
    // The Actual Days path leaves frequency as the last regular choice set it; the reports name
    // the loan's frequency from this flag instead.
    loan.ActualDaysLoan = host.FrequencyText() == kActualDays ? kTrue : kFalse;
    try {
        if (loan.ActualDaysLoan == kTrue) {
            prepareActualDays(loan, host, cells);
        } else {
            prepareRegular(loan, host, cells);
        }
    } catch (const Failure&) {
        loan.Guess += 0.01;
    }

    for (int attempt = 0;; ++attempt) {
        if (!(loan.Guess <= kGuessLimit) || attempt >= kMaxSolveAttempts) {
            giveUp(loan, host);
            return;
        }
        try {
            const std::optional<double> r =
                SolveRate(loan.NumMonths, -cells.AverageAmount, loan.presval, loan.Guess);
            if (!r) {
                throw failure::overflow();
            }
            const double a = checked::Finite(*r * loan.ratedivisor);
            if (a == 0.0) {
                host.Show(kStyleOk, messages::kTitleDefault, messages::kZeroInterest);
                return;
            }
            if (a < 0.0) {
                loan.Guess += 0.01;
                continue;
            }
            loan.testrate = checked::Divide(a, loan.ratedivisor);
            TILFurtherCalculations(loan, host, cells.PartPerIntRate, cells.Changefactor);
            // Reset only once the refinement has returned: a refinement that fails on every
            // retry (an unreadable setting) then climbs to the Guess limit and gives up.
            loan.Guess = 0.01;
            if (host.ResultText(ResultField::APR_2).empty()) {
                return;
            }
            const double apr = AprFraction(loan.testrate, loan.ratedivisor);
            host.SetResultText(ResultField::APR_0, Format(apr, kApr0Pattern));
            host.SetResultText(ResultField::APR_1, Format(apr, kApr1Pattern));
            return;
        } catch (const Failure&) {
            loan.Guess += 0.01;
        }
    }
}

} // namespace ravelle::til
