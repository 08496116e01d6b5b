// The texts of a Rule of 78s result.
#include "calc/rule78/rule78_display.h"

#include "common/display_format.h"
#include "common/number_reading.h"

namespace ravelle::rule78 {

std::array<ChargeSplit, 3> ChargeSplits(const Rule78Result& result) {
    const Rule78Input& input = result.Input;
    return {{{input.FinanceChargeAmount, result.FinanceChargeEarned, result.FinanceChargeRefund},
             {input.OtherCharge1Amount, result.OtherCharge1Earned, result.OtherCharge1Refund},
             {input.OtherCharge2Amount, result.OtherCharge2Earned, result.OtherCharge2Refund}}};
}

std::array<std::string, 9> ResultBoxTexts(const Rule78Result& result) {
    std::array<std::string, 9> texts;
    const std::array<ChargeSplit, 3> charges = ChargeSplits(result);
    for (std::size_t row = 0; row < charges.size(); ++row) {
        texts[row] = Format(charges[row].Amount, kResultPattern);
        texts[3 + row] = Format(charges[row].Earned, kResultPattern);
        texts[6 + row] = Format(charges[row].Refund, kResultPattern);
    }
    return texts;
}

std::array<std::string, 3> ColumnCaptions(const Rule78Result& result) {
    return {"Amount of charge for\r\n" + WholeNumberText(result.LoanMonths) + " months",
            "Amount\r\nearned for\r\n" + WholeNumberText(result.EarnedMonths) + " months",
            "Refund\r\ndue for\r\n" + WholeNumberText(result.RefundMonths) + " months"};
}

std::string WholeNumberText(double wholeNumber) {
    return NumberText(wholeNumber);
}

std::string FractionText(const Rule78Result& result) {
    return Format(result.Fraction, kFractionPattern);
}

} // namespace ravelle::rule78
