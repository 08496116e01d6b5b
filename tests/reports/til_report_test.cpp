// The TIL calculations report on the recording surface: each fact line's label and value right
// edges and texts, the three APR lines, both report fonts, copies, and printer failures. The
// loans are computed by the APR engine.
#include "reports/til_report.h"

#include "common/failure.h"
#include "report_test_support.h"
#include "reports/font_metrics_model.h"

#include <gtest/gtest.h>

namespace ravelle::reports {
namespace {

using testing::ComputeLoan;
using testing::Entry;
using testing::LoanEntry;
using testing::ReportFixture;
using testing::TextsAtY;

struct FactLine {
    int step; // line steps below the first fact line
    const char* label;
    const char* value;
};

// Checks the report's fact lines, label right edge `labelRight`, values ending at 9020.
void ExpectFacts(const std::vector<RecordedText>& page, float firstLineY, int lineStep,
                 float labelRight, const std::vector<FactLine>& lines) {
    for (const FactLine& line : lines) {
        SCOPED_TRACE(line.label);
        const auto texts = TextsAtY(page, firstLineY + static_cast<float>(line.step * lineStep));
        ASSERT_EQ(texts.size(), 2u);
        EXPECT_EQ(texts[0].text, line.label);
        EXPECT_FLOAT_EQ(texts[0].right(), labelRight);
        EXPECT_EQ(texts[1].text, line.value);
        EXPECT_FLOAT_EQ(texts[1].right(), 9020);
    }
}

TEST(PrintTILInfo, RegularMonthlyLoanInCourierNew) {
    const til::TilLoan loan = ComputeLoan(Entry("10000", "36", "332.14"));
    ReportFixture fixture;
    RecordingSurface surface;
    PrintTILInfo(surface, loan, fixture.context);

    EXPECT_EQ(fixture.state.ReportFontName, "Courier New");
    ASSERT_EQ(surface.documents().size(), 1u);
    EXPECT_TRUE(surface.documents()[0].ended);
    EXPECT_EQ(surface.documents()[0].pages, 1);
    const auto page = surface.pageTexts(1, 1);
    // No case lines: the first fact line stands nine steps below the title at 820.
    const float first = 820 + 9 * 270;
    ExpectFacts(page, first, 270, 7020,
                {
                    {0, "Amount Financed:", "$10,000.00"},
                    {2, "Finance Charge:", "$1,957.04"},
                    {4, "Total of Payments:", "$11,957.04"},
                    {6, "           Amount of most common payment:", "$332.14"},
                    {8, "Number of Payments (Monthly):", "36"},
                    {10, "Number of days in irregular first period:", "NA"},
                    {12, "   Amount of any irregular first payment:", "NA"},
                    {14, "   Amount of any irregular final payment:", "NA"},
                });
    // The three APR lines start at one x, where the four-decimal text ends at 9020.
    const char* aprLabels[] = {"Annual Percentage Rate (APR):", "APR (rounded to 3 places):",
                               "APR (rounded to 2 places):"};
    const char* aprValues[] = {"11.9994%", "11.999%", "12.00%"};
    const float aprX = 9020 - 8 * 144;
    for (int i = 0; i < 3; ++i) {
        const auto texts = TextsAtY(page, first + static_cast<float>((17 + i) * 270));
        ASSERT_EQ(texts.size(), 2u) << aprLabels[i];
        EXPECT_EQ(texts[0].text, aprLabels[i]);
        EXPECT_FLOAT_EQ(texts[0].right(), 7020);
        EXPECT_EQ(texts[1].text, aprValues[i]);
        EXPECT_FLOAT_EQ(texts[1].x, aprX) << aprValues[i];
    }
    EXPECT_EQ(page.back().text, "12.00%") << "nothing follows the last APR line";
    for (const RecordedText& text : page) {
        EXPECT_EQ(text.fontName, "Courier New") << text.text;
        EXPECT_EQ(text.fontSize, 12.0) << text.text;
    }
}

TEST(PrintTILInfo, TimesNewRomanMovesLabelsRightAndSpreadsTheLines) {
    const til::TilLoan loan = ComputeLoan(Entry("10000", "36", "332.14"));
    ReportFixture fixture;
    fixture.context.settingsLine12 = "1";
    fixture.state.CaseLine1 = "Smith v. Jones, No. 02-1234";
    fixture.state.CaseLine2 = "Disclosures in a used car sale";
    RecordingSurface surface;
    PrintTILInfo(surface, loan, fixture.context);

    EXPECT_EQ(fixture.state.ReportFontName, "Times New Roman");
    const auto page = surface.pageTexts(1, 1);
    // Both case lines: twelve steps of 315 below the title.
    const float first = 820 + 12 * 315;
    ExpectFacts(page, first, 315, 7380,
                {
                    {0, "Amount Financed:", "$10,000.00"},
                    {2, "Finance Charge:", "$1,957.04"},
                    {8, "Number of Payments (Monthly):", "36"},
                    {14, "   Amount of any irregular final payment:", "NA"},
                });
    const auto apr = TextsAtY(page, first + 17 * 315);
    ASSERT_EQ(apr.size(), 2u);
    EXPECT_FLOAT_EQ(apr[1].x, 9020 - ModelTextWidth("Times New Roman", 13, false, "11.9994%"));
    for (const RecordedText& text : page) {
        EXPECT_EQ(text.fontName, "Times New Roman") << text.text;
        EXPECT_EQ(text.fontSize, 13.0) << text.text;
    }
}

TEST(PrintTILInfo, OneCaseLinePutsTheFirstFactElevenStepsBelowTheTitle) {
    const til::TilLoan loan = ComputeLoan(Entry("10000", "36", "332.14"));
    ReportFixture fixture;
    fixture.state.CaseLine2 = "Only the second line";
    RecordingSurface surface;
    PrintTILInfo(surface, loan, fixture.context);
    const auto texts = TextsAtY(surface.pageTexts(1, 1), 820 + 11 * 270);
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_EQ(texts[0].text, "Amount Financed:");
    EXPECT_TRUE(testing::FindText(surface.texts(), "Only the second line"));
    EXPECT_EQ(testing::FindText(surface.texts(), "Only the second line")->y, 820 + 7 * 270);
}

TEST(PrintTILInfo, IrregularEntriesAndAnAprBeyondFourDecimals) {
    LoanEntry entry = Entry("5000", "24", "240");
    entry.firstPeriodDays = "45";
    entry.firstPayment = "300";
    entry.finalPayment = "150";
    const til::TilLoan loan = ComputeLoan(entry);
    ReportFixture fixture;
    RecordingSurface surface;
    PrintTILInfo(surface, loan, fixture.context);
    const auto page = surface.pageTexts(1, 1);
    const float first = 820 + 9 * 270;
    ExpectFacts(page, first, 270, 7020,
                {
                    {0, "Amount Financed:", "$5,000.00"},
                    {2, "Finance Charge:", "$730.00"},
                    {4, "Total of Payments:", "$5,730.00"},
                    {6, "           Amount of most common payment:", "$240.00"},
                    {10, "Number of days in irregular first period:", "45"},
                    {12, "   Amount of any irregular first payment:", "$300.00"},
                    {14, "   Amount of any irregular final payment:", "$150.00"},
                });
    const double apr = loan.testrate * loan.ratedivisor / 100;
    const auto four = TextsAtY(page, first + 17 * 270);
    const auto three = TextsAtY(page, first + 18 * 270);
    const auto two = TextsAtY(page, first + 19 * 270);
    ASSERT_EQ(four.size(), 2u);
    ASSERT_EQ(three.size(), 2u);
    ASSERT_EQ(two.size(), 2u);
    EXPECT_EQ(four[1].text, "13.2169%") << apr;
    EXPECT_EQ(three[1].text, "13.217%");
    EXPECT_EQ(two[1].text, "13.22%");
    EXPECT_EQ(four[1].x, three[1].x);
    EXPECT_EQ(four[1].x, two[1].x);
}

TEST(PrintTILInfo, EachPeriodicPaymentLabelWithoutAFirstPayment) {
    til::TilLoan loan = ComputeLoan(Entry("10000", "36", "332.14"));
    loan.IrregPmt = 0;
    ReportFixture fixture;
    RecordingSurface surface;
    PrintTILInfo(surface, loan, fixture.context);
    const auto texts = TextsAtY(surface.pageTexts(1, 1), 820 + 15 * 270);
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_EQ(texts[0].text, "         Amount of each periodic payment:");
    EXPECT_EQ(texts[1].text, "$332.14");
}

TEST(PrintTILInfo, ShortFrequencyNameInTheNumberOfPaymentsLine) {
    const til::TilLoan loan = ComputeLoan(Entry("2000", "26", "85", "Every two weeks"));
    ReportFixture fixture;
    RecordingSurface surface;
    PrintTILInfo(surface, loan, fixture.context);
    EXPECT_TRUE(testing::FindText(surface.texts(), "Number of Payments (Ev 2 wks):"));
}

TEST(PrintTILInfo, ThreeCopiesAreThreePagesOfOneDocument) {
    const til::TilLoan loan = ComputeLoan(Entry("10000", "36", "332.14"));
    ReportFixture fixture;
    fixture.state.PrintCopies = 3;
    fixture.state.CaseLine1 = "Smith v. Jones";
    RecordingSurface surface;
    PrintTILInfo(surface, loan, fixture.context);
    ASSERT_EQ(surface.documents().size(), 1u);
    EXPECT_EQ(surface.documents()[0].pages, 3);
    EXPECT_TRUE(surface.documents()[0].ended);
    const auto firstPage = surface.pageTexts(1, 1);
    for (int page = 2; page <= 3; ++page) {
        const auto texts = surface.pageTexts(1, page);
        ASSERT_EQ(texts.size(), firstPage.size()) << "page " << page;
        for (std::size_t i = 0; i < texts.size(); ++i) {
            EXPECT_EQ(texts[i].text, firstPage[i].text);
            EXPECT_EQ(texts[i].x, firstPage[i].x) << texts[i].text;
            EXPECT_EQ(texts[i].y, firstPage[i].y) << texts[i].text;
        }
    }
}

TEST(PrintTILInfo, ARefusedFontSizeKeepsTheLineStepOfTheChosenFont) {
    const til::TilLoan loan = ComputeLoan(Entry("10000", "36", "332.14"));
    ReportFixture fixture;
    fixture.context.settingsLine12 = "1";
    RecordingSurface surface;
    surface.failOn(SurfaceOperation::FontSize, failure::notSupportedByPrinter());
    PrintTILInfo(surface, loan, fixture.context);
    EXPECT_TRUE(fixture.host.notices.empty());
    const auto texts = TextsAtY(surface.pageTexts(1, 1), 820 + 9 * 315);
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_EQ(texts[0].text, "Amount Financed:");
    EXPECT_FLOAT_EQ(texts[0].right(), 7380);
    EXPECT_EQ(texts[0].fontSize, 12.0);
}

TEST(PrintTILInfo, AnotherFailureShowsNotice40AndEndsTheDocument) {
    const til::TilLoan loan = ComputeLoan(Entry("10000", "36", "332.14"));
    ReportFixture fixture;
    fixture.state.PrintCopies = 2;
    RecordingSurface surface;
    surface.failOn(SurfaceOperation::NewPage, failure::printerError());
    PrintTILInfo(surface, loan, fixture.context);
    EXPECT_EQ(fixture.host.notices, std::vector<int>{40});
    ASSERT_EQ(surface.documents().size(), 1u);
    EXPECT_TRUE(surface.documents()[0].ended) << "the first copy is handed to the printer";
    EXPECT_EQ(surface.documents()[0].pages, 1);
}

TEST(PrintTILInfo, AFailedTitleBlockStopsAndDropsTheDocument) {
    const til::TilLoan loan = ComputeLoan(Entry("10000", "36", "332.14"));
    ReportFixture fixture;
    RecordingSurface surface;
    surface.failOn(SurfaceOperation::Column, failure::notSupportedByPrinter());
    PrintTILInfo(surface, loan, fixture.context);
    EXPECT_EQ(fixture.host.notices, std::vector<int>{40}) << "one notice, from the title block";
    ASSERT_EQ(surface.documents().size(), 1u);
    EXPECT_TRUE(surface.documents()[0].abandoned);
    EXPECT_FALSE(surface.documents()[0].ended);
    EXPECT_FALSE(testing::FindText(surface.texts(), "Amount Financed:"));
}

} // namespace
} // namespace ravelle::reports
