// The loan's fact lines: fixed labels, values in their display patterns, "NA" where a fact does
// not apply.
#include "reports/loan_facts.h"

#include "calc/til/frequency_table.h"
#include "common/display_format.h"
#include "reports/report_frame.h"

namespace ravelle::reports {

std::array<LoanFact, 8> LoanFacts(const til::TilLoan& loan, FinalPaymentNa finalPaymentNa) {
    const ReportLabels labels = FillReportLabels();
    const bool finalApplies =
        loan.IrregFinalPayment != loan.PV6PerPmt &&
        (finalPaymentNa == FinalPaymentNa::WhenRegular || loan.IrregFinalPayment != 0);
    return {{
        {"Amount Financed:", Format(loan.PV6Loan, "$###,###.00")},
        {"Finance Charge:", Format(loan.FinanceCharge, "$###,###.00")},
        {"Total of Payments:", Format(loan.TotalOfPayments, "$###,###.00")},
        {loan.IrregPmt > 0 ? labels.mostCommonPayment : labels.eachPeriodicPayment,
         Format(loan.PV6PerPmt, "$#,###.00")},
        {"Number of Payments (" +
             (loan.ActualDaysLoan == til::kTrue ? std::string(til::kActualDays) : loan.frequency) +
             "):",
         Format(loan.NumMonths, "###")},
        {labels.daysInFirstPeriod,
         loan.FirstPerDays != loan.LengthofPeriod ? Format(loan.FirstPerDays, "###") : "NA"},
        {labels.irregularFirstPayment,
         loan.IrregPmt != loan.PV6PerPmt ? Format(loan.IrregPmt, "$#,###.00") : "NA"},
        {labels.irregularFinalPayment,
         finalApplies ? Format(loan.IrregFinalPayment, "$#,###.00") : "NA"},
    }};
}

} // namespace ravelle::reports
