// The loan fact lines both loan reports print: a final payment of 0 is "NA" on the schedule only.
#include "reports/loan_facts.h"

#include "report_test_support.h"

#include <gtest/gtest.h>

namespace ravelle::reports {
namespace {

TEST(LoanFacts, AZeroFinalPaymentIsNaOnlyWhereZeroCountsAsNotApplicable) {
    til::TilLoan loan = testing::ComputeLoan(testing::Entry("10000", "36", "332.14"));
    loan.IrregFinalPayment = 0;
    const auto tilFacts = LoanFacts(loan, FinalPaymentNa::WhenRegular);
    const auto scheduleFacts = LoanFacts(loan, FinalPaymentNa::WhenRegularOrZero);
    EXPECT_EQ(tilFacts[7].label, "   Amount of any irregular final payment:");
    EXPECT_EQ(tilFacts[7].value, "$.00");
    EXPECT_EQ(scheduleFacts[7].value, "NA");
    for (std::size_t i = 0; i < 7; ++i) {
        EXPECT_EQ(tilFacts[i].label, scheduleFacts[i].label);
        EXPECT_EQ(tilFacts[i].value, scheduleFacts[i].value) << tilFacts[i].label;
    }
}

} // namespace
} // namespace ravelle::reports
