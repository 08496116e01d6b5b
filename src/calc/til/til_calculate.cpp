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

    // 2.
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
    CheckForLessThanZero(loan, host);
    if (loan.LessThanZeroProblem == kTrue) {
        host.SetPointer(Pointer::IBeam);
        host.SetStandByVisible(false);
        host.PumpEvents();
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
    TilCalculations(loan, host);
    host.PumpEvents();
    host.SetPointer(Pointer::IBeam);
    host.SetStandByVisible(false);

    // 10.
    host.SetFocus(FocusTarget::TextAmountFinanced);
    host.PumpEvents();
}

} // namespace ravelle::til
