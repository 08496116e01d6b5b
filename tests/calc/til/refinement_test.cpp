// The refinement's search: progress once per pass, the stop request, the pass limits set by the
// perseverance setting and the give-up that follows them.
#include "calc/til/result_texts.h"
#include "calc/til/til_calculate.h"
#include "common/display_format.h"
#include "loan_fixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace ravelle::til::testing {
namespace {

const char* const kPassLimitGaveUp =
    "This problem does not seem to have a logical solution or for some other reason is beyond "
    "the capability of this program.\r\n\r\nPlease check the numbers.";

// Runs to every pass limit: the real payments are far below the average payment's annuity.
const LoanCase kEndlessLoan = {
    .amountFinanced = 100000, .payments = 360, .payment = 1, .days = 30, .finalPayment = 10000000};
// Needs 112,738 passes: more than Times 4 allows.
const LoanCase kLongLoan = {
    .amountFinanced = 100000, .payments = 60, .payment = 1, .days = 30, .finalPayment = 900000};

TEST(TILFurtherCalculations, ReportsProgressOncePerPassAndLeavesTheLastPassesTexts) {
    TilLoan loan;
    ScriptedTilHost host(loan);
    EnterLoan(loan, host, {.amountFinanced = 10000, .payments = 12, .payment = 888.49, .days = 45});

    Calculate(loan, host);

    // The pass that finds the present value past the amount financed computes nothing more.
    EXPECT_EQ(host.progressCalls, loan.NumLoops - 1);
    EXPECT_EQ(host.lastProgressRate, loan.testrate);
    EXPECT_EQ(host.ResultText(ResultField::TestNumber_3),
              ProgressTestNumberText(host.lastProgressValue));
    EXPECT_EQ(host.ResultText(ResultField::APR_2),
              ProgressAprText(host.lastProgressRate, loan.ratedivisor));
}

TEST(TILFurtherCalculations, StopKeepsTheRateReachedInAllThreeAprFields) {
    TilLoan loan;
    ScriptedTilHost host(loan);
    EnterLoan(
        loan, host,
        {.amountFinanced = 500, .payments = 6, .payment = 90, .days = 30, .finalPayment = 70});
    host.stopAtProgress = 100;

    Calculate(loan, host);

    EXPECT_TRUE(host.shown.empty());
    EXPECT_EQ(loan.ReturnCode, 2);
    EXPECT_EQ(loan.StopCalc1, -1);
    EXPECT_EQ(loan.NumLoops, 101); // the click is seen at the next pass
    EXPECT_EQ(host.progressCalls, 100);
    const double apr = host.lastProgressRate * loan.ratedivisor / 100;
    EXPECT_EQ(host.ResultText(ResultField::APR_0), Format(apr, "###.00%"));
    EXPECT_EQ(host.ResultText(ResultField::APR_1), Format(apr, "###.000%"));
    EXPECT_EQ(host.ResultText(ResultField::APR_2), Format(apr, "###.0000%"));
    EXPECT_EQ(host.ResultText(ResultField::TestNumber_3),
              Format(host.lastProgressValue, "#,###,###.000"));
    EXPECT_NE(host.ResultText(ResultField::APR_2), "13.9733%"); // stopped short of the end
    EXPECT_EQ(std::count(host.log.begin(), host.log.end(), "stop:hide"), 2);
}

struct PassLimitCase {
    const char* perseverance;
    int passes;
};

void PrintTo(const PassLimitCase& limit, std::ostream* out) {
    *out << limit.perseverance;
}

class PassLimit : public ::testing::TestWithParam<PassLimitCase> {};

TEST_P(PassLimit, TheSearchGivesUpAfterTenThousandTimesThePerseverance) {
    TilLoan loan;
    ScriptedTilHost host(loan);
    EnterLoan(loan, host, kEndlessLoan);
    host.perseverance = GetParam().perseverance;
    host.answers = {kAnswerYes}; // total of payments above ten times the amount financed

    Calculate(loan, host);

    EXPECT_EQ(host.progressCalls, GetParam().passes);
    ASSERT_EQ(host.shown.size(), 2u);
    EXPECT_EQ(host.shown[1].style, 64);
    EXPECT_EQ(host.shown[1].title, "Sorry, but ...");
    EXPECT_EQ(host.shown[1].text, kPassLimitGaveUp);
    EXPECT_EQ(loan.NumLoops, 0);
    for (int field = 0; field < kResultFieldCount; ++field) {
        EXPECT_EQ(host.ResultText(static_cast<ResultField>(field)), "")
            << ResultFieldName(static_cast<ResultField>(field));
    }
}

INSTANTIATE_TEST_SUITE_P(TILFurtherCalculations, PassLimit,
                         ::testing::Values(PassLimitCase{"2", 20000}, PassLimitCase{"4", 40000},
                                           PassLimitCase{"8", 80000}, PassLimitCase{"16", 160000}));

TEST(TILFurtherCalculations, PerseveranceTimesEightFinishesWhatTimesFourGivesUp) {
    TilLoan loan;
    ScriptedTilHost host(loan);
    EnterLoan(loan, host, kLongLoan);
    host.perseverance = "8";
    Calculate(loan, host);
    ASSERT_EQ(host.shown.size(), 1u);
    EXPECT_EQ(host.shown[0].text, kPassLimitGaveUp);

    TilLoan patient;
    ScriptedTilHost patientHost(patient);
    EnterLoan(patient, patientHost, kLongLoan);
    patientHost.perseverance = "16";
    Calculate(patient, patientHost);
    EXPECT_TRUE(patientHost.shown.empty());
    EXPECT_EQ(patient.NumLoops, 112738);
    EXPECT_EQ(patientHost.ResultText(ResultField::APR_2), "44.7640%");
    EXPECT_EQ(patientHost.ResultText(ResultField::TestNumber_3), "100,000.007");
}

} // namespace
} // namespace ravelle::til::testing
