// The loan fact lines both loan reports print: a final payment of 0 is "NA" on the schedule only,
// and the number of payments names the loan's frequency.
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

TEST(LoanFacts, TheNumberOfPaymentsNamesTheFrequency) {
    struct Case {
        testing::LoanEntry entry;
        const char* label;
    };
    testing::LoanEntry actualDays = testing::Entry("1000", "1", "1100", "Actual Days");
    actualDays.firstPeriodDays = "90";
    const Case cases[] = {
        {testing::Entry("10000", "36", "332.14"), "Number of Payments (Monthly):"},
        {testing::Entry("2500", "52", "52.50", "Weekly"), "Number of Payments (Weekly):"},
        {testing::Entry("3000", "26", "130", "Every four weeks"), "Number of Payments (Ev 4 wks):"},
        {actualDays, "Number of Payments (Actual Days):"},
    };
    for (const Case& c : cases) {
        const til::TilLoan loan = testing::ComputeLoan(c.entry);
        EXPECT_EQ(LoanFacts(loan, FinalPaymentNa::WhenRegular)[4].label, c.label);
        EXPECT_EQ(LoanFacts(loan, FinalPaymentNa::WhenRegularOrZero)[4].label, c.label);
    }
}

} // namespace
} // namespace ravelle::reports
