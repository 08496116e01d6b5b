// Puts a loan into a record and the host's entry texts.
#include "loan_fixture.h"

#include "calc/til/frequency_table.h"
#include "common/display_format.h"

namespace ravelle::til::testing {

void EnterLoan(TilLoan& loan, ScriptedTilHost& host, const LoanCase& entry) {
    // The screen loads with "Monthly" chosen; choosing "Actual Days" changes no constants.
    ApplyFrequency(loan, *FindFrequency("Monthly"));
    if (const Frequency* chosen = FindFrequency(entry.frequency)) {
        ApplyFrequency(loan, *chosen);
    }
    host.frequencyText = entry.frequency;
    loan.PV6Loan = entry.amountFinanced;
    loan.NumMonths = entry.payments;
    loan.PV6PerPmt = entry.payment;
    loan.IrregPmt = entry.firstPayment.value_or(entry.payment);
    loan.IrregFinalPayment = entry.finalPayment.value_or(entry.payment);
    loan.FirstPerDays = static_cast<std::int16_t>(entry.days);
    auto amountText = [](double value) {
        return FormatText(Format(value, "###,###.00"), "@@@@@@@@@@@@@");
    };
    host.SetEntryText(EntryField::TextAmountFinanced, amountText(entry.amountFinanced));
    host.SetEntryText(EntryField::TextNumPayments,
                      FormatText(Format(entry.payments, "###"), "@@@@"));
    host.SetEntryText(EntryField::TextMostCommonPayment, amountText(entry.payment));
    host.SetEntryText(EntryField::TextNumDaysInFirstPeriod,
                      entry.days == 0 ? "" : FormatText(std::to_string(entry.days), "@@@@"));
}

} // namespace ravelle::til::testing
