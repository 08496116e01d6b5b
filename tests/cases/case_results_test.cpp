// The results a case keeps: the check of a new calculation against them, and the plain text that
// Copy Results puts on the clipboard.
#include "cases/case_results.h"

#include "calc/til/memory_til_host.h"

#include <gtest/gtest.h>

namespace ravelle::cases {
namespace {

using Results = std::vector<SavedResult>;

TEST(CaseResults, TheTilFieldsByNameOnlyWhenAnAprWasFound) {
    til::MemoryTilHost host;
    EXPECT_TRUE(TilResultsOf(host, "11.1232%").empty());
    host.SetResultText(til::ResultField::Text2_1, "661.88");
    host.SetResultText(til::ResultField::APR_0, "11.12%");
    host.SetResultText(til::ResultField::APR_2, "11.1231%");
    const std::vector<SavedResult> results = TilResultsOf(host, "11.1232%");
    ASSERT_EQ(results.size(), 10u);
    EXPECT_EQ(results[1], (SavedResult{"finance_charge", "661.88"}));
    EXPECT_EQ(results[7], (SavedResult{"apr_4", "11.1231%"}));
    EXPECT_EQ(results[8], (SavedResult{"test_number", ""}));
    EXPECT_EQ(results[9], (SavedResult{"exact_apr_4", "11.1232%"}));
    EXPECT_EQ(TilResultsText(results).substr(TilResultsText(results).find("Test Number")),
              "Test Number\t\r\nAppendix J APR\t11.1232%\r\n");
    // Without an exact APR (the engine refused the loan) the file has no such result.
    EXPECT_EQ(TilResultsOf(host, "").size(), 9u);
}

TEST(CaseResults, DifferencesAreToldWithBothFigures) {
    const std::vector<SavedResult> saved{{"finance_charge", "661.88"}, {"apr_4", "11.1231%"}};
    EXPECT_FALSE(ResultsDifferMessage(saved, saved, CaseKind::Til).has_value());
    // Alignment blanks are no difference.
    EXPECT_FALSE(
        ResultsDifferMessage(saved, Results{{"finance_charge", "  661.88"}, {"apr_4", "11.1231%"}},
                             CaseKind::Til)
            .has_value());
    EXPECT_FALSE(ResultsDifferMessage({}, saved, CaseKind::Til).has_value());

    const std::optional<std::string> message = ResultsDifferMessage(
        saved, Results{{"finance_charge", "661.87"}, {"apr_4", "11.1231%"}}, CaseKind::Til);
    ASSERT_TRUE(message.has_value());
    EXPECT_EQ(*message, "The results calculated now differ from the results saved with this "
                        "case.\r\n\r\nFinance Charge: saved 661.88, now 661.87\r\n\r\nThe screen "
                        "shows the results calculated now.");

    const std::optional<std::string> gone =
        ResultsDifferMessage(Results{{"finance_charge_refund", "385.14"}}, {}, CaseKind::Rule78);
    ASSERT_TRUE(gone.has_value());
    EXPECT_NE(gone->find("Finance Charge, refund: saved 385.14, now (none)"), std::string::npos)
        << *gone;
}

TEST(CaseResults, PlainTextForTheClipboard) {
    EXPECT_EQ(TilResultsText(Results{{"amount_financed", "    10,000.00"}, {"apr_2", "11.12%"}}),
              "Amount Financed\t10,000.00\r\nAPR\t11.12%\r\n");
    const std::array<std::string, 3> captions{"Amount of charge for\r\n36 months",
                                              "Amount\r\nearned for\r\n18 months",
                                              "Refund\r\ndue for\r\n18 months"};
    const std::array<std::string, 9> boxes{"1,500.00", "25.00",  ".00",  "1,114.86", "18.58",
                                           ".00",      "385.14", "6.42", ".00"};
    EXPECT_EQ(Rule78ResultsText(captions, boxes),
              "\tAmount of charge for 36 months\tAmount earned for 18 months\tRefund due for 18 "
              "months\r\n"
              "Finance Charge\t1,500.00\t1,114.86\t385.14\r\n"
              "Other Charge #1\t25.00\t18.58\t6.42\r\n"
              "Other Charge #2\t.00\t.00\t.00\r\n");
}

} // namespace
} // namespace ravelle::cases
