// The texts of the TIL screen's result fields.
#include "calc/til/result_texts.h"

#include "common/display_format.h"

namespace ravelle::til {

std::string_view ResultFieldName(ResultField field) {
    switch (field) {
    case ResultField::Text2_0:
        return "Text2(0)";
    case ResultField::Text2_1:
        return "Text2(1)";
    case ResultField::Text2_2:
        return "Text2(2)";
    case ResultField::Text2_3:
        return "Text2(3)";
    case ResultField::Text2_4:
        return "Text2(4)";
    case ResultField::APR_0:
        return "APR(0)";
    case ResultField::APR_1:
        return "APR(1)";
    case ResultField::APR_2:
        return "APR(2)";
    case ResultField::TestNumber_3:
        return "TestNumber(3)";
    }
    return "";
}

double AprFraction(double testrate, double ratedivisor) {
    return testrate * ratedivisor / 100.0;
}

std::string ProgressAprText(double testrate, double ratedivisor) {
    return Format(AprFraction(testrate, ratedivisor), kApr2Pattern);
}

std::string ProgressTestNumberText(double presentValue) {
    return Format(presentValue, kTestNumberPattern);
}

void WriteLoanTexts(const TilLoan& loan, TilHost& host) {
    host.SetResultText(ResultField::Text2_0, Format(loan.PV6Loan, kAmountFinancedPattern));
    host.SetResultText(ResultField::Text2_1, Format(loan.FinanceCharge, kFinanceChargePattern));
    host.SetResultText(ResultField::Text2_2, Format(loan.TotalOfPayments, kTotalOfPaymentsPattern));
    host.SetResultText(ResultField::Text2_3, Format(loan.PV6PerPmt, kRegularPaymentPattern));
    host.SetResultText(ResultField::Text2_4, Format(loan.NumMonths, kNumberOfPaymentsPattern));
}

void ClearResults(TilHost& host) {
    for (int field = 0; field < kResultFieldCount; ++field) {
        host.SetResultText(static_cast<ResultField>(field), "");
    }
}

} // namespace ravelle::til
