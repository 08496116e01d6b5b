// The Rule of 78s report on the recording surface: every line of the worked example with its
// right edges, both report fonts, the other-charge blocks, refund periods of 0 and fewer months,
// copies, and printer failures. The results are computed by ComputeRule78Refund.
#include "reports/rule78_report.h"

#include "common/failure.h"
#include "report_test_support.h"

#include <gtest/gtest.h>

#include <variant>

namespace ravelle::reports {
namespace {

using testing::ReportFixture;
using testing::TextsAtY;

rule78::Rule78Result
Compute(double financeCharge, double otherCharge1, double otherCharge2, CalendarDate begin,
        CalendarDate refund, CalendarDate end,
        rule78::Rule78Rounding rounding = rule78::Rule78Rounding::RoundUpIfHalf) {
    const rule78::Rule78Outcome outcome = rule78::ComputeRule78Refund({
        .FinanceChargeAmount = financeCharge,
        .OtherCharge1Amount = otherCharge1,
        .OtherCharge2Amount = otherCharge2,
        .BeginDate = begin,
        .RefundDate = refund,
        .EndDate = end,
        .RoundingMode = rounding,
    });
    EXPECT_TRUE(std::holds_alternative<rule78::Rule78Result>(outcome));
    return std::get<rule78::Rule78Result>(outcome);
}

// Begin Jan-15-1999, refund Jul-20-2000, end Jan-15-2002.
rule78::Rule78Result WorkedExample(double financeCharge, double otherCharge1 = 0,
                                   double otherCharge2 = 0) {
    return Compute(financeCharge, otherCharge1, otherCharge2, CalendarDate::FromYmd(1999, 1, 15),
                   CalendarDate::FromYmd(2000, 7, 20), CalendarDate::FromYmd(2002, 1, 15));
}

// One printed item: its text and the right edge it is aligned to.
struct Item {
    std::string text;
    float right;
};

// One line of the report: the steps below the title's 820 and its items left to right.
struct Line {
    int step;
    std::vector<Item> items;
};

void ExpectLines(const std::vector<RecordedText>& page, int lineStep,
                 const std::vector<Line>& lines) {
    for (const Line& line : lines) {
        const float y = 820 + static_cast<float>(line.step * lineStep);
        const auto texts = TextsAtY(page, y);
        SCOPED_TRACE("line " + std::to_string(line.step) + ": " + line.items.front().text);
        ASSERT_EQ(texts.size(), line.items.size());
        for (std::size_t i = 0; i < texts.size(); ++i) {
            EXPECT_EQ(texts[i].text, line.items[i].text);
            EXPECT_FLOAT_EQ(texts[i].right(), line.items[i].right) << line.items[i].text;
        }
    }
}

TEST(PrintR78Info, WorkedExampleInCourierNew) {
    ReportFixture fixture;
    RecordingSurface surface;
    PrintR78Info(surface, WorkedExample(1500), fixture.context);

    EXPECT_EQ(fixture.state.ReportFontName, "Courier New");
    EXPECT_TRUE(fixture.host.notices.empty());
    ASSERT_EQ(surface.documents().size(), 1u);
    EXPECT_TRUE(surface.documents()[0].ended);
    EXPECT_EQ(surface.documents()[0].pages, 1);
    EXPECT_EQ(surface.settings(),
              (std::vector<std::string>{"scale twips", "orientation 1", "paper size 1"}));
    const auto page = surface.pageTexts(1, 1);
    EXPECT_EQ(page.front().text, " ") << "the title block comes first";
    EXPECT_TRUE(testing::FindText(page, "Rule of 78s - Refund Calculation"));
    // No case lines: the title block ends seven steps below the title; the dates two further.
    ExpectLines(
        page, 270,
        {
            {9, {{"Date on which charges started to accrue:", 8440}, {"Jan-15-1999", 10220}}},
            {10, {{"Date as of which refund is to be determined:", 8440}, {"Jul-20-2000", 10220}}},
            {11,
             {{"Date through which these charges were pre-calculated:", 8440},
              {"Jan-15-2002", 10220}}},
            {14,
             {{"Length of entire loan period  = ", 7120},
              {"1096 days  =  ", 9140},
              {"36 months", 10460}}},
            {15,
             {{"Time during which interest has been earned  = ", 7120},
              {"552 days  =  ", 9140},
              {"18 months", 10460}}},
            {16,
             {{"Time for which a refund is due  = ", 7120},
              {"544 days  =  ", 9140},
              {"18 months", 10460}}},
            {19,
             {{"Numerator  =", 2520},
              {"Sum of the digits in loan refund period  =", 9260},
              {"171", 10080}}},
            {20,
             {{"Denominator  =", 2520},
              {"Sum of the digits in entire loan period  =", 9260},
              {"666", 10080}}},
            {21,
             {{"Result  =", 2520},
              {"Fraction of finance charge to be refunded  =", 9260},
              {".2568", 10080}}},
            {25,
             {{"Finance Charge for entire loan period (36 months)  =", 8640},
              {"$1,500.00", 10440}}},
            {26, {{"Finance Charge earned (18 months)  =", 8640}, {"$1,114.86", 10440}}},
            {27, {{"Refund due (18 months)  =", 8640}, {"$385.14", 10440}}},
        });
    EXPECT_EQ(page.back().text, "$385.14") << "other charges of 0 print no lines";
    for (const RecordedText& text : page) {
        EXPECT_EQ(text.fontName, "Courier New") << text.text;
        EXPECT_EQ(text.fontSize, 12.0) << text.text;
    }
}

TEST(PrintR78Info, TimesNewRomanShiftsTheLabelsAndSpreadsTheLines) {
    ReportFixture fixture;
    fixture.context.settingsLine12 = "1";
    fixture.state.CaseLine1 = "Smith v. Jones, No. 02-1234";
    fixture.state.CaseLine2 = "Refund on an early pay-off";
    RecordingSurface surface;
    PrintR78Info(surface, WorkedExample(1500), fixture.context);

    EXPECT_EQ(fixture.state.ReportFontName, "Times New Roman");
    const auto page = surface.pageTexts(1, 1);
    // Both case lines: the title block ends ten steps below the title.
    ExpectLines(
        page, 315,
        {
            {12, {{"Date on which charges started to accrue:", 8440}, {"Jan-15-1999", 10220}}},
            {17,
             {{"Length of entire loan period  = ", 7480},
              {"1096 days  =  ", 9140},
              {"36 months", 10460}}},
            {22,
             {{"Numerator  =", 4320},
              {"Sum of the digits in loan refund period  =", 9260},
              {"171", 10080}}},
            {30, {{"Refund due (18 months)  =", 9000}, {"$385.14", 10440}}},
        });
    for (const RecordedText& text : page) {
        EXPECT_EQ(text.fontName, "Times New Roman") << text.text;
        EXPECT_EQ(text.fontSize, 13.0) << text.text;
    }
}

TEST(PrintR78Info, OtherChargeBlocksOnlyWhenAboveZero) {
    struct Case {
        double otherCharge1;
        double otherCharge2;
        std::vector<std::string> blocks; // the amounts of the blocks below the finance charge
    };
    const Case cases[] = {
        {0, 250, {"$250.00", "$185.81", "$64.19"}},
        {90, 0, {"$90.00", "$66.89", "$23.11"}},
        {90, 250, {"$90.00", "$66.89", "$23.11", "$250.00", "$185.81", "$64.19"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.otherCharge1) + " / " + std::to_string(c.otherCharge2));
        ReportFixture fixture;
        RecordingSurface surface;
        PrintR78Info(surface, WorkedExample(1500, c.otherCharge1, c.otherCharge2), fixture.context);
        const auto page = surface.pageTexts(1, 1);
        const char* const labels[] = {
            "Other Charge for entire loan period (36 months)  =",
            "Other Charge earned (18 months)  =", "Refund due (18 months)  ="};
        std::vector<Line> lines;
        for (std::size_t i = 0; i < c.blocks.size(); ++i) {
            // Each block stands three steps below the last line before it.
            const int step = 30 + static_cast<int>(i / 3) * 5 + static_cast<int>(i % 3);
            lines.push_back({step, {{labels[i % 3], 8640}, {c.blocks[i], 10440}}});
        }
        ExpectLines(page, 270, lines);
        EXPECT_EQ(page.back().text, c.blocks.back()) << "nothing follows the last block";
    }
}

TEST(PrintR78Info, RefundPeriodsOfZeroAndFewerMonths) {
    struct Case {
        const char* name;
        rule78::Rule78Result result;
        const char* refundPeriod; // months of the third period line
        const char* refundLabel;
    };
    const Case cases[] = {
        // 20 days in all, 9 earned: 1 loan month, 1 earned, 0 to refund.
        {"zero",
         Compute(100, 0, 0, CalendarDate::FromYmd(2000, 1, 1), CalendarDate::FromYmd(2000, 1, 10),
                 CalendarDate::FromYmd(2000, 1, 21)),
         "0 months", "Refund due (0 months)  ="},
        // Always rounding up 359 of 366 days: 13 earned months of 12.
        {"negative",
         Compute(600, 0, 0, CalendarDate::FromYmd(2000, 1, 1), CalendarDate::FromYmd(2000, 12, 25),
                 CalendarDate::FromYmd(2001, 1, 1), rule78::Rule78Rounding::AlwaysRoundUp),
         "-1 months", "Refund due (-1 months)  ="},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ReportFixture fixture;
        RecordingSurface surface;
        PrintR78Info(surface, c.result, fixture.context);
        const auto page = surface.pageTexts(1, 1);
        const auto period = TextsAtY(page, 820 + 16 * 270);
        ASSERT_EQ(period.size(), 3u);
        EXPECT_EQ(period[2].text, c.refundPeriod);
        const auto numerator = TextsAtY(page, 820 + 19 * 270);
        ASSERT_EQ(numerator.size(), 3u);
        EXPECT_EQ(numerator[2].text, "") << "an empty numerator";
        const auto fraction = TextsAtY(page, 820 + 21 * 270);
        ASSERT_EQ(fraction.size(), 3u);
        EXPECT_EQ(fraction[2].text, ".");
        const auto refund = TextsAtY(page, 820 + 27 * 270);
        ASSERT_EQ(refund.size(), 2u);
        EXPECT_EQ(refund[0].text, c.refundLabel);
        EXPECT_EQ(refund[1].text, "$.00");
    }
}

// Half of 123.45 is 61.725: the refund prints 61.73 and the earned part the 61.72 left of the
// charge, not 61.73 twice.
TEST(PrintR78Info, EarnedAndRefundAddUpToTheCharge) {
    ReportFixture fixture;
    RecordingSurface surface;
    PrintR78Info(surface,
                 Compute(123.45, 0, 0, CalendarDate::FromYmd(2000, 1, 1),
                         CalendarDate::FromYmd(2000, 2, 1), CalendarDate::FromYmd(2000, 4, 1)),
                 fixture.context);
    const auto page = surface.pageTexts(1, 1);
    EXPECT_TRUE(testing::FindText(page, "$123.45"));
    EXPECT_TRUE(testing::FindText(page, "$61.72"));
    EXPECT_TRUE(testing::FindText(page, "$61.73"));
}

TEST(PrintR78Info, TwoCopiesAreTwoPagesOfOneDocument) {
    ReportFixture fixture;
    fixture.state.PrintCopies = 2;
    RecordingSurface surface;
    PrintR78Info(surface, WorkedExample(1500, 0, 250), fixture.context);
    ASSERT_EQ(surface.documents().size(), 1u);
    EXPECT_EQ(surface.documents()[0].pages, 2);
    EXPECT_TRUE(surface.documents()[0].ended);
    const auto first = surface.pageTexts(1, 1);
    const auto second = surface.pageTexts(1, 2);
    ASSERT_EQ(second.size(), first.size());
    for (std::size_t i = 0; i < first.size(); ++i) {
        EXPECT_EQ(second[i].text, first[i].text);
        EXPECT_EQ(second[i].x, first[i].x) << first[i].text;
        EXPECT_EQ(second[i].y, first[i].y) << first[i].text;
    }
    EXPECT_TRUE(testing::FindText(second, "Rule of 78s - Refund Calculation"));
}

TEST(PrintR78Info, AStepThePrinterLacksIsSkipped) {
    ReportFixture fixture;
    RecordingSurface surface;
    surface.failOn(SurfaceOperation::PaperSize, failure::notSupportedByPrinter());
    PrintR78Info(surface, WorkedExample(1500), fixture.context);
    EXPECT_TRUE(fixture.host.notices.empty());
    ASSERT_EQ(surface.documents().size(), 1u);
    EXPECT_TRUE(surface.documents()[0].ended);
    EXPECT_TRUE(testing::FindText(surface.texts(), "$385.14"));
}

TEST(PrintR78Info, AnotherFailureShowsNotice40AndEndsTheDocument) {
    ReportFixture fixture;
    fixture.state.PrintCopies = 2;
    RecordingSurface surface;
    surface.failOn(SurfaceOperation::NewPage, failure::printerError());
    PrintR78Info(surface, WorkedExample(1500), fixture.context);
    EXPECT_EQ(fixture.host.notices, std::vector<int>{40});
    ASSERT_EQ(surface.documents().size(), 1u);
    EXPECT_TRUE(surface.documents()[0].ended) << "the first copy is handed to the printer";
    EXPECT_EQ(surface.documents()[0].pages, 1);
}

TEST(PrintR78Info, AFailedTitleBlockStopsAndDropsTheDocument) {
    ReportFixture fixture;
    RecordingSurface surface;
    surface.failOn(SurfaceOperation::Column, failure::printerError());
    PrintR78Info(surface, WorkedExample(1500), fixture.context);
    EXPECT_EQ(fixture.host.notices, std::vector<int>{40}) << "one notice, from the title block";
    ASSERT_EQ(surface.documents().size(), 1u);
    EXPECT_TRUE(surface.documents()[0].abandoned);
    EXPECT_FALSE(testing::FindText(surface.texts(), "Numerator  ="));
}

} // namespace
} // namespace ravelle::reports
