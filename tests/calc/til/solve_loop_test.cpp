// The solve loop of TilCalculations: the give-up with its message and aftermath, and the
// failures that make every retry fail.
#include "calc/til/til_calculate.h"
#include "loan_fixture.h"

#include <gtest/gtest.h>

#include <string>

namespace ravelle::til::testing {
namespace {

const char* const kSolveGaveUp =
    "This problem does not seem to have a logical solution or for some other reason is beyond "
    "the capability of this program.\r\n\r\nThe most likely problem is that the payment amount "
    "you have entered is too small to pay off the Amount Financed over the term of the loan.  "
    "Stated otherwise, the Amount Financed may be greater than the Total of Payments.\r\n\r\n"
    "Please check the numbers.";

void fillResults(ScriptedTilHost& host) {
    for (int field = 0; field < kResultFieldCount; ++field) {
        host.SetResultText(static_cast<ResultField>(field), "old");
    }
}

void expectGaveUp(const TilLoan& loan, const ScriptedTilHost& host) {
    ASSERT_EQ(host.shown.size(), 1u);
    EXPECT_EQ(host.shown[0].style, 64);
    EXPECT_EQ(host.shown[0].title, "Sorry, but ...");
    EXPECT_EQ(host.shown[0].text, kSolveGaveUp);
    for (int field = 0; field < kResultFieldCount; ++field) {
        EXPECT_EQ(host.ResultText(static_cast<ResultField>(field)), "")
            << ResultFieldName(static_cast<ResultField>(field));
    }
    EXPECT_EQ(loan.testrate, 0.0);
    EXPECT_EQ(loan.Guess, 0.0);
    EXPECT_EQ(loan.ReturnCode, 0);
}

struct UnsolvableCase {
    const char* name;
    const char* daysText;     // the days field's text for an Actual Days loan
    const char* perseverance; // settings line 10
    const char* speed;        // settings line 11
    const char* frequency;
};

void PrintTo(const UnsolvableCase& unsolvable, std::ostream* out) {
    *out << unsolvable.name;
}

class Unsolvable : public ::testing::TestWithParam<UnsolvableCase> {};

TEST_P(Unsolvable, EveryRetryFailsAndTheSolveLoopGivesUp) {
    const UnsolvableCase& unsolvable = GetParam();
    TilLoan loan;
    ScriptedTilHost host(loan);
    EnterLoan(loan, host,
              {.amountFinanced = 1000,
               .payments = 1,
               .payment = 1100,
               .days = 45,
               .frequency = unsolvable.frequency});
    host.SetEntryText(EntryField::TextNumDaysInFirstPeriod, unsolvable.daysText);
    host.perseverance = unsolvable.perseverance;
    host.speed = unsolvable.speed;
    fillResults(host);

    Calculate(loan, host);

    expectGaveUp(loan, host);
}

INSTANTIATE_TEST_SUITE_P(
    TilCalculations, Unsolvable,
    ::testing::Values(UnsolvableCase{"ActualDaysBlankDays", "", "2", "1", "Actual Days"},
                      UnsolvableCase{"ActualDaysZeroDays", "   0", "2", "1", "Actual Days"},
                      UnsolvableCase{"PerseveranceNotANumber", "  45", "lots", "1", "Actual Days"},
                      UnsolvableCase{"PerseveranceEmpty", "  45", "", "1", "Actual Days"},
                      UnsolvableCase{"SpeedNotANumber", "  45", "2", "fast", "Actual Days"},
                      // 20 x 10,000 does not fit a 16-bit FarFactor.
                      UnsolvableCase{"SpeedOverflowsFarFactor", "  45", "2", "10000",
                                     "Actual Days"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(TilCalculations, AfterTheGiveUpTheNextSoundLoanStillSucceeds) {
    TilLoan loan;
    ScriptedTilHost host(loan);
    EnterLoan(loan, host,
              {.amountFinanced = 1000, .payments = 1, .payment = 1100, .frequency = "Actual Days"});
    Calculate(loan, host);
    expectGaveUp(loan, host);

    // The same screen, the entries changed to a regular loan; Guess stays 0 from the give-up.
    host.shown.clear();
    host.frequencyText = "Monthly";
    loan.LengthofPeriod = 30;
    loan.ratedivisor = 1200;
    loan.NumMonths = 12;
    loan.PV6Loan = 10000;
    loan.PV6PerPmt = loan.IrregPmt = loan.IrregFinalPayment = 888.49;
    loan.FirstPerDays = 30;
    host.SetEntryText(EntryField::TextAmountFinanced, "    10,000.00");
    host.SetEntryText(EntryField::TextNumPayments, "  12");
    host.SetEntryText(EntryField::TextMostCommonPayment, "       888.49");
    host.SetEntryText(EntryField::TextNumDaysInFirstPeriod, "  30");
    ASSERT_EQ(loan.Guess, 0.0);

    Calculate(loan, host);

    EXPECT_TRUE(host.shown.empty());
    EXPECT_EQ(host.ResultText(ResultField::APR_2), "12.0005%");
    EXPECT_EQ(host.ResultText(ResultField::TestNumber_3), "9,999.999");
    EXPECT_EQ(loan.NumLoops, 2);
    EXPECT_EQ(loan.Guess, 0.01);
}

} // namespace
} // namespace ravelle::til::testing
