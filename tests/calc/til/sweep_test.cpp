// Properties that hold for every frequency, every tier of loan size and both kinds of final
// payment: the search ends at the first rate whose present value has passed the amount
// financed, and the texts left on the screen are those of that rate.
#include "calc/til/frequency_table.h"
#include "calc/til/result_texts.h"
#include "calc/til/til_calculate.h"
#include "loan_fixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace ravelle::til::testing {
namespace {

// One amount inside each tier of step sizes.
const double kAmounts[] = {500, 1500, 2500, 4000, 7500, 15000, 30000, 60000, 75000, 150000, 250000};
const char* const kFrequencies[] = {"Monthly", "Weekly", "Every two weeks", "Every four weeks"};

// The payment that repays `amount` over `n` periods at 12 percent a year, in cents.
double levelPayment(double amount, int n, double periodsPerYear) {
    const double i = 0.12 / periodsPerYear;
    return std::round(amount * i / (1 - std::pow(1 + i, -n)) * 100) / 100;
}

TEST(RefinementSweep, TheSearchStopsAtTheFirstRatePastTheAmountFinanced) {
    for (const char* frequency : kFrequencies) {
        const Frequency& chosen = *FindFrequency(frequency);
        for (double amount : kAmounts) {
            for (bool irregularFinal : {false, true}) {
                for (int extraDays : {0, 11}) {
                    const int n = 24;
                    const double payment = levelPayment(amount, n, chosen.FreqOfPay);
                    LoanCase entry{.amountFinanced = amount,
                                   .payments = n,
                                   .payment = payment,
                                   .days = static_cast<int>(chosen.LengthofPeriod) + extraDays,
                                   .frequency = frequency};
                    if (irregularFinal) {
                        entry.finalPayment = std::round(payment * 150) / 100;
                    }
                    SCOPED_TRACE(std::string(frequency) + " " + std::to_string(amount) +
                                 (irregularFinal ? " irregular final" : "") + " +" +
                                 std::to_string(extraDays) + " days");
                    TilLoan loan;
                    ScriptedTilHost host(loan);
                    EnterLoan(loan, host, entry);

                    Calculate(loan, host);

                    ASSERT_TRUE(host.shown.empty()) << host.shown.front().text;
                    ASSERT_GE(host.progressCalls, 1);
                    const double u = amount;
                    const double last = host.lastProgressValue;
                    EXPECT_NE(last, u);
                    if (host.previousProgressValue) {
                        const double previous = *host.previousProgressValue;
                        EXPECT_TRUE((previous <= u && u < last) || (previous >= u && u > last))
                            << "previous " << previous << ", last " << last;
                    }
                    EXPECT_EQ(host.ResultText(ResultField::TestNumber_3),
                              ProgressTestNumberText(last));
                    EXPECT_EQ(host.ResultText(ResultField::APR_2),
                              ProgressAprText(loan.testrate, loan.ratedivisor));
                    const double apr = AprFraction(loan.testrate, loan.ratedivisor);
                    EXPECT_GT(apr, 0.0);
                    if (!irregularFinal && extraDays == 0) {
                        // The payment was made for 12 percent; it is rounded to cents.
                        EXPECT_NEAR(apr, 0.12, 0.0005);
                    }
                }
            }
        }
    }
}

} // namespace
} // namespace ravelle::til::testing
