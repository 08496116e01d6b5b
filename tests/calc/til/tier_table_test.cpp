// The tier constants of the refinement: for every tier of loan size, one search that reduces its
// step as soon as it starts within a dollar of the amount financed, and one that first enlarges
// it far away, then reduces it within the near band and again within a dollar. Their pass counts
// hang on every constant of the tier; the figures were reckoned independently, pass by pass.
#include "calc/til/til_calculate.h"
#include "loan_fixture.h"

#include <gtest/gtest.h>

#include <optional>
#include <ostream>

namespace ravelle::til::testing {
namespace {

struct TierCase {
    double amountFinanced;
    int payments;
    double payment;
    int days;
    double finalPayment; // 0: the most common payment
    int passes;
    const char* apr4;
    const char* testNumber;
};

void PrintTo(const TierCase& tier, std::ostream* out) {
    *out << tier.amountFinanced << " over " << tier.payments << " payments of " << tier.payment
         << ", final " << tier.finalPayment << ", " << tier.days << " days";
}

class TierConstants : public ::testing::TestWithParam<TierCase> {};

TEST_P(TierConstants, SetThePassesAndTheRate) {
    const TierCase& tier = GetParam();
    TilLoan loan;
    ScriptedTilHost host(loan);
    EnterLoan(loan, host,
              {.amountFinanced = tier.amountFinanced,
               .payments = static_cast<double>(tier.payments),
               .payment = tier.payment,
               .days = tier.days,
               .finalPayment = tier.finalPayment != 0 ? std::optional<double>(tier.finalPayment)
                                                      : std::nullopt});

    Calculate(loan, host);

    ASSERT_TRUE(host.shown.empty()) << host.shown.front().text;
    EXPECT_EQ(loan.NumLoops, tier.passes);
    EXPECT_EQ(host.ResultText(ResultField::APR_2), tier.apr4);
    EXPECT_EQ(host.ResultText(ResultField::TestNumber_3), tier.testNumber);
}

// Two rows per tier, from above 199,999 down to below 1,000: first the search that starts within
// a dollar, then the one that comes from far away. All monthly.
// clang-format off
const TierCase kTierCases[] = {
    {250000, 36, 8946.1, 30, 8944.7, 121, "17.2641%", "249,999.999"},
    {250000, 48, 6111.51, 30, 5781.51, 394, "8.0207%", "249,999.997"},
    {150000, 6, 26445.75, 30, 26443.77, 295, "19.5596%", "150,000.000"},
    {150000, 60, 2860.67, 30, 2957.11, 476, "5.4552%", "150,000.002"},
    {60000, 6, 10692.85, 30, 10691.08, 40, "23.3697%", "60,000.000"},
    {60000, 24, 2846.93, 32, 2825.48, 389, "12.7025%", "60,000.003"},
    {30000, 6, 5302.45, 30, 5304.92, 97, "20.4778%", "30,000.000"},
    {30000, 48, 886.4, 20, 922.64, 299, "18.6493%", "29,999.996"},
    {15000, 36, 488.41, 30, 490.27, 91, "10.6296%", "15,000.002"},
    {15000, 60, 394.67, 30, 358.85, 263, "19.6285%", "14,999.998"},
    {7500, 12, 691.8, 30, 688.83, 99, "19.1115%", "7,499.999"},
    {7500, 24, 380.42, 30, 415.78, 247, "19.9760%", "7,500.000"},
    {4000, 36, 121.86, 30, 121.13, 82, "6.0848%", "3,999.999"},
    {4000, 48, 128.7, 25, 125.4, 145, "23.3932%", "3,999.999"},
    {2500, 36, 78.09, 30, 76.51, 36, "7.7483%", "2,499.998"},
    {2500, 48, 70.83, 35, 0, 75, "15.8618%", "2,500.014"},
    {1500, 6, 268, 30, 265.02, 266, "23.6528%", "1,500.000"},
    {1500, 24, 71.21, 34, 70.14, 155, "12.6558%", "1,500.004"},
    {600, 6, 104.43, 30, 104.87, 66, "15.2711%", "600.000"},
    {600, 60, 17.06, 45, 0, 144, "22.9538%", "600.001"},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(TILFurtherCalculations, TierConstants, ::testing::ValuesIn(kTierCases));

} // namespace
} // namespace ravelle::til::testing
