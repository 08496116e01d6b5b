// Calculate, CheckForLessThanZero and ShowEntryError (see til_calculate.h).
#include "calc/til/til_calculate.h"

#include "calc/til/frequency_table.h"
#include "calc/til/til_calculations.h"
#include "calc/til/til_messages.h"
#include "common/display_format.h"
#include "common/number_reading.h"

namespace ravelle::til {
namespace {

// A question of the calculation; anything but Yes counts as No.
bool askYes(TilHost& host, std::string_view text) {
    return host.Ask(kStyleYesNoWarningNoDefault, messages::kTitleSorryBut, text) == kAnswerYes;
}

// The missing-entry guard with what follows it: a missing entry ends the calculation with the
// I-beam pointer and no stand-by notice. Answers true when it did.
bool missingEntry(TilLoan& loan, TilHost& host) {
    CheckForLessThanZero(loan, host);
    if (loan.LessThanZeroProblem != kTrue) {
        return false;
    }
    host.SetPointer(Pointer::IBeam);
    host.SetStandByVisible(false);
    host.PumpEvents();
    return true;
}

} // namespace

void ShowEntryError(TilHost& host, std::string_view text) {
    host.Show(kStyleCritical, messages::kTitleDataEntryError, text);
}

void CheckForLessThanZero(TilLoan& loan, TilHost& host) {
    struct Required {
        EntryField field;
        FocusTarget focus;
        std::string_view message;
    };
    static constexpr Required kRequired[] = {
        {EntryField::TextAmountFinanced, FocusTarget::TextAmountFinanced,
         messages::kSpecifyAmountFinanced},
        {EntryField::TextNumPayments, FocusTarget::TextNumPayments,
         messages::kSpecifyNumberOfPayments},
        {EntryField::TextMostCommonPayment, FocusTarget::TextMostCommonPayment,
         messages::kSpecifyMostCommonPayment},
    };
    for (const Required& required : kRequired) {
        if (LeadingNumber(host.EntryText(required.field)) <= 0.0) {
            ShowEntryError(host, required.message);
            host.SetFocus(required.focus);
            loan.LessThanZeroProblem = kTrue;
            return;
        }
    }
}

void Calculate(TilLoan& loan, TilHost& host) {
    // 1.
    host.SetFocus(FocusTarget::TextNumDaysInFirstPeriod);
    host.PumpEvents();
    host.SetFocus(FocusTarget::Window);
    loan.ReturnCode = 0;

    // 2. A missing number of payments or most common payment makes the total of payments 0;
    // it is named as a missing entry rather than refused as payments that do not pay the loan.
    if (LeadingNumber(host.EntryText(EntryField::TextNumPayments)) <= 0.0 ||
        LeadingNumber(host.EntryText(EntryField::TextMostCommonPayment)) <= 0.0) {
        loan.LessThanZeroProblem = kFalse;
        if (missingEntry(loan, host)) {
            return;
        }
    }
    const double total =
        (loan.NumMonths - 2) * loan.PV6PerPmt + loan.IrregPmt + loan.IrregFinalPayment;
    if (loan.PV6Loan > total) {
        host.Show(kStyleInformation, messages::kTitleSorryBut, messages::kWillNotPay);
        host.SetFocus(FocusTarget::TextAmountFinanced);
        loan.ReturnCode = 2;
        return;
    }

    // 3 and 4.
    auto refuse = [&] {
        loan.ReturnCode = 2;
        host.SetFocus(FocusTarget::TextAmountFinanced);
        host.PumpEvents();
    };
    if (total > 10 * loan.PV6Loan && !askYes(host, messages::kMoreThanFiveTimes)) {
        refuse();
        return;
    }
    if (loan.NumMonths == 2 && loan.IrregPmt + loan.IrregFinalPayment > loan.PV6Loan &&
        loan.IrregPmt != loan.PV6PerPmt &&
        !askYes(host, messages::MostCommonIrrelevant(loan.PV6PerPmt))) {
        refuse();
        return;
    }

    // 5.
    loan.ReturnCode = 0;
    host.SetPointer(Pointer::Hourglass);
    loan.LessThanZeroProblem = kFalse;
    loan.NumLoops = 0;

    // 6.
    if (host.EntryText(EntryField::TextNumDaysInFirstPeriod).empty()) {
        const std::string_view days = DefaultDaysText(host.FrequencyText());
        loan.FirstPerDays = DaysOfText(days);
        host.SetEntryText(EntryField::TextNumDaysInFirstPeriod, FormatText(days, "@@@@"));
    }

    // 7.
    if (missingEntry(loan, host)) {
        return;
    }

    // 8.
    if (loan.PV6Loan == total && !askYes(host, messages::kExactlyPay)) {
        refuse();
        host.SetPointer(Pointer::IBeam);
        host.SetStandByVisible(false);
        return;
    }

    // 9.
    host.SetStandByVisible(true);
    host.SetPointer(Pointer::Hourglass);
    host.PumpEvents();
    host.SetStopButtonVisible(true);
    loan.StopCalc1 = kFalse;
    // The stop sign goes when the search ends, however it ends: a result, a stop, a give-up, a
    // zero rate or a failure.
    try {
        TilCalculations(loan, host);
    } catch (...) {
        host.SetStopButtonVisible(false);
        throw;
    }
    host.SetStopButtonVisible(false);
    host.PumpEvents();
    host.SetPointer(Pointer::IBeam);
    host.SetStandByVisible(false);

    // 10.
    host.SetFocus(FocusTarget::TextAmountFinanced);
    host.PumpEvents();
}

} // namespace ravelle::til
