// The worked examples of the APR calculation: result texts, pass counts and test numbers of
// whole Calculate runs with the Normal search settings unless a case says otherwise.
#include "calc/til/til_calculate.h"
#include "loan_fixture.h"

#include <gtest/gtest.h>

#include <string>

namespace ravelle::til::testing {
namespace {

struct WorkedExample {
    const char* name;
    LoanCase loan;
    const char* speed;
    int passes; // -1: not pinned
    const char* apr2;
    const char* apr3;
    const char* apr4;
    const char* testNumber; // nullptr: not pinned
};

void PrintTo(const WorkedExample& example, std::ostream* out) {
    *out << example.name;
}

const WorkedExample kExamples[] = {
    {"Monthly45Days",
     {.amountFinanced = 10000, .payments = 12, .payment = 888.49, .days = 45},
     "1",
     1752,
     "11.12%",
     "11.123%",
     "11.1231%",
     "10,000.001"},
    {"Monthly45DaysSpeed8",
     {.amountFinanced = 10000, .payments = 12, .payment = 888.49, .days = 45},
     "8",
     196,
     "11.12%",
     "11.123%",
     "11.1231%",
     nullptr},
    {"Monthly15Days",
     {.amountFinanced = 10000, .payments = 12, .payment = 888.49, .days = 15},
     "1",
     -1,
     "13.02%",
     "13.024%",
     "13.0240%",
     nullptr},
    {"IrregularFirstAndFinal40Days",
     {.amountFinanced = 2000,
      .payments = 24,
      .payment = 100,
      .days = 40,
      .firstPayment = 50.0,
      .finalPayment = 200.0},
     "1",
     -1,
     "18.65%",
     "18.648%",
     "18.6479%",
     nullptr},
    {"SmallLoanIrregularFinal",
     {.amountFinanced = 500, .payments = 6, .payment = 90, .days = 30, .finalPayment = 70.0},
     "1",
     3222,
     "13.97%",
     "13.973%",
     "13.9733%",
     nullptr},
    {"LongFirstPeriodCrossesFromFarAway",
     {.amountFinanced = 10000, .payments = 360, .payment = 100, .days = 999},
     "1",
     96,
     "8.78%",
     "8.777%",
     "8.7771%",
     "10,020.561"},
    {"Monthly30Days",
     {.amountFinanced = 10000, .payments = 12, .payment = 888.49, .days = 30},
     "1",
     2,
     "12.00%",
     "12.000%",
     "12.0005%",
     "9,999.999"},
    {"ActualDays",
     {.amountFinanced = 1000,
      .payments = 1,
      .payment = 1100,
      .days = 45,
      .frequency = "Actual Days"},
     "1",
     -1,
     "81.11%",
     "81.111%",
     "81.1112%",
     nullptr},
};

// Every other frequency with first periods shorter and longer than one period, and each tier of
// loan size around its bounds (69,999 keeps the 1e-6 starting step, 70,000 takes 1e-7), reckoned
// independently from the search's rules, pass by pass.
const WorkedExample kFrequencyAndTierExamples[] = {
    {"WeeklyTenDays",
     {.amountFinanced = 1000, .payments = 52, .payment = 21, .days = 10, .frequency = "Weekly"},
     "1",
     1408,
     "17.26%",
     "17.262%",
     "17.2622%",
     "1,000.001"},
    {"WeeklyThreeDays",
     {.amountFinanced = 1000, .payments = 52, .payment = 21, .days = 3, .frequency = "Weekly"},
     "1",
     1750,
     "17.95%",
     "17.949%",
     "17.9495%",
     "1,000.000"},
    {"EveryTwoWeeksTwentyDays",
     {.amountFinanced = 5000,
      .payments = 26,
      .payment = 205,
      .days = 20,
      .frequency = "Every two weeks"},
     "1",
     315,
     "12.07%",
     "12.071%",
     "12.0705%",
     "5,000.001"},
    {"EveryFourWeeksFortyDays",
     {.amountFinanced = 5000,
      .payments = 13,
      .payment = 410,
      .days = 40,
      .frequency = "Every four weeks"},
     "1",
     639,
     "11.32%",
     "11.324%",
     "11.3243%",
     "5,000.002"},
    {"TwoPaymentsFortyFiveDays",
     {.amountFinanced = 1000, .payments = 2, .payment = 520, .days = 45},
     "1",
     1910,
     "23.76%",
     "23.764%",
     "23.7645%",
     "1,000.000"},
    {"IrregularFirstTwentyDays",
     {.amountFinanced = 3000, .payments = 12, .payment = 270, .days = 20, .firstPayment = 100.0},
     "1",
     1468,
     "4.30%",
     "4.297%",
     "4.2974%",
     "3,000.000"},
    {"IrregularFinalThirtyOneDays",
     {.amountFinanced = 3000, .payments = 12, .payment = 270, .days = 31, .finalPayment = 400.0},
     "1",
     676,
     "21.22%",
     "21.218%",
     "21.2177%",
     "3,000.001"},
    {"Above39999SixtyDays",
     {.amountFinanced = 40000, .payments = 48, .payment = 1000, .days = 60},
     "1",
     429,
     "8.86%",
     "8.856%",
     "8.8563%",
     "40,000.001"},
    {"At69999",
     {.amountFinanced = 69999, .payments = 60, .payment = 1400, .days = 45},
     "1",
     175,
     "7.29%",
     "7.293%",
     "7.2929%",
     "69,999.002"},
    {"Above69999",
     {.amountFinanced = 70000, .payments = 60, .payment = 1400, .days = 45},
     "1",
     1823,
     "7.29%",
     "7.292%",
     "7.2923%",
     "70,000.001"},
    {"Above79999",
     {.amountFinanced = 80000, .payments = 60, .payment = 1600, .days = 50},
     "1",
     1642,
     "7.25%",
     "7.251%",
     "7.2508%",
     "80,000.000"},
    {"Above199999CrossesFromFarAway",
     {.amountFinanced = 200000, .payments = 360, .payment = 1200, .days = 45},
     "1",
     98,
     "5.98%",
     "5.984%",
     "5.9837%",
     "200,001.397"},
    {"Above199999IrregularFinalFifteenDays",
     {.amountFinanced = 250000,
      .payments = 360,
      .payment = 1500,
      .days = 15,
      .finalPayment = 2000.0},
     "1",
     140,
     "6.03%",
     "6.033%",
     "6.0335%",
     "249,999.985"},
};

class WorkedExampleTest : public ::testing::TestWithParam<WorkedExample> {};

TEST_P(WorkedExampleTest, GivesThePublishedFigures) {
    const WorkedExample& example = GetParam();
    TilLoan loan;
    ScriptedTilHost host(loan);
    host.speed = example.speed;
    EnterLoan(loan, host, example.loan);

    Calculate(loan, host);

    EXPECT_TRUE(host.shown.empty()) << "first message: " << host.shown.front().text;
    EXPECT_EQ(loan.ReturnCode, 0);
    EXPECT_EQ(host.ResultText(ResultField::APR_0), example.apr2);
    EXPECT_EQ(host.ResultText(ResultField::APR_1), example.apr3);
    EXPECT_EQ(host.ResultText(ResultField::APR_2), example.apr4);
    if (example.passes >= 0) {
        EXPECT_EQ(loan.NumLoops, example.passes);
    }
    if (example.testNumber != nullptr) {
        EXPECT_EQ(host.ResultText(ResultField::TestNumber_3), example.testNumber);
    }
    EXPECT_EQ(loan.Guess, 0.01);
}

INSTANTIATE_TEST_SUITE_P(TilCalculate, WorkedExampleTest, ::testing::ValuesIn(kExamples),
                         [](const auto& info) { return std::string(info.param.name); });
INSTANTIATE_TEST_SUITE_P(FrequenciesAndTiers, WorkedExampleTest,
                         ::testing::ValuesIn(kFrequencyAndTierExamples),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(TilCalculate, RegularLoanFillsTheLoanTextsAndTheRecord) {
    TilLoan loan;
    ScriptedTilHost host(loan);
    EnterLoan(loan, host, {.amountFinanced = 10000, .payments = 12, .payment = 888.49, .days = 30});

    Calculate(loan, host);

    const char* expected[] = {"10,000.00", "661.88", "10,661.88", "888.49", "12"};
    for (int field = 0; field < 5; ++field) {
        EXPECT_EQ(host.ResultText(static_cast<ResultField>(field)), expected[field])
            << ResultFieldName(static_cast<ResultField>(field));
    }
    EXPECT_EQ(loan.presval, 10000.0);
    EXPECT_EQ(loan.Pmnt, 888.49);
    EXPECT_NEAR(loan.TotalOfPayments, 10661.88, 1e-9);
    EXPECT_NEAR(loan.FinanceCharge, 661.88, 1e-9);
}

TEST(TilCalculate, ActualDaysTakesTheFirstPeriodAsItsPeriod) {
    TilLoan loan;
    ScriptedTilHost host(loan);
    EnterLoan(loan, host,
              {.amountFinanced = 1000,
               .payments = 1,
               .payment = 1100,
               .days = 45,
               .frequency = "Actual Days"});

    Calculate(loan, host);

    EXPECT_DOUBLE_EQ(loan.ratedivisor, 365.0 / 45.0 * 100.0); // 811.11...
    EXPECT_EQ(loan.LengthofPeriod, 45.0);
    EXPECT_EQ(loan.NumMonths, 1.0);
    EXPECT_EQ(host.ResultText(ResultField::Text2_4), "1");
    EXPECT_EQ(host.ResultText(ResultField::Text2_1), "100.00");
    EXPECT_EQ(host.ResultText(ResultField::Text2_2), "1,100.00");
}

} // namespace
} // namespace ravelle::til::testing
