// The report frame: today's date as printed, the fixed labels, the report font and offsets from
// the settings, the title block with and without case lines and when the printer fails, and the
// title each report's document carries.
#include "reports/report_frame.h"

#include "common/failure.h"
#include "report_test_support.h"
#include "reports/recording_surface.h"
#include "reports/rule78_report.h"
#include "reports/schedule_report.h"
#include "reports/til_report.h"

#include <gtest/gtest.h>

#include <functional>
#include <variant>

namespace ravelle::reports {
namespace {

using testing::ReportFixture;

struct DateCase {
    int year, month, day;
    const char* expected;
};

TEST(TodayText, PrintsTheLongDateWithTheCenturyWindow) {
    const DateCase cases[] = {
        {2002, 3, 10, "March 10, 2002"},   {1902, 3, 10, "March 10, 2002"},
        {1985, 3, 10, "March 10, 1985"},   {1979, 12, 31, "December 31, 2079"},
        {1900, 1, 1, "January 1, 2000"},   {1980, 1, 1, "January 1, 1980"},
        {1999, 11, 5, "November 5, 1999"}, {2000, 2, 29, "February 29, 2000"},
        {2079, 7, 4, "July 4, 2079"},      {2085, 7, 4, "July 4, 2085"},
        {2100, 7, 4, "July 4, 2100"},      {2105, 7, 4, "July 4, 2105"},
    };
    for (const DateCase& date : cases) {
        EXPECT_EQ(TodayText(CalendarDate::FromYmd(date.year, date.month, date.day)), date.expected)
            << date.year << "-" << date.month << "-" << date.day;
    }
}

TEST(ReportLabels, TheFiveLabelsWithTheirLeadingBlanks) {
    const ReportLabels labels = FillReportLabels();
    EXPECT_EQ(labels.eachPeriodicPayment, "         Amount of each periodic payment:");
    EXPECT_EQ(labels.daysInFirstPeriod, "Number of days in irregular first period:");
    EXPECT_EQ(labels.mostCommonPayment, "           Amount of most common payment:");
    EXPECT_EQ(labels.irregularFirstPayment, "   Amount of any irregular first payment:");
    EXPECT_EQ(labels.irregularFinalPayment, "   Amount of any irregular final payment:");
}

TEST(ReportFont, ChosenBySettingsLine12) {
    struct Case {
        const char* line12;
        const char* name;
        double size;
        int lineStep, labelShift, sumsShift;
    };
    const Case cases[] = {
        {"0", "Courier New", 12, 270, 0, 0},           {"1", "Times New Roman", 13, 315, 360, 1800},
        {" 1", "Times New Roman", 13, 315, 360, 1800}, {"", "Courier New", 12, 270, 0, 0},
        {"2", "Courier New", 12, 270, 0, 0},           {"abc", "Courier New", 12, 270, 0, 0},
    };
    for (const Case& c : cases) {
        const ReportFont font = ReportFontFromSetting(c.line12);
        EXPECT_EQ(font.name, c.name) << "line 12 \"" << c.line12 << "\"";
        EXPECT_EQ(font.size, c.size) << c.line12;
        EXPECT_EQ(font.lineStep, c.lineStep) << c.line12;
        EXPECT_EQ(font.labelShift, c.labelShift) << c.line12;
        EXPECT_EQ(font.sumsShift, c.sumsShift) << c.line12;
    }
}

TEST(PrintOffsets, TheScheduleShiftAndTheHeaderOffsetFromLine18) {
    const std::pair<const char*, double> shifts[] = {
        {"150", -200}, {"300", -150}, {"450", -100}, {"600", 0}, {"700", 25}, {"800", 50},
        {"900", 75},   {"0", 0},      {"", 0},       {"x", 0},   {"901", 0},  {"900.5", 0},
    };
    for (const auto& [line18, shift] : shifts) {
        EXPECT_EQ(ScheduleTopOffset(line18), shift) << "line 18 \"" << line18 << "\"";
    }
    EXPECT_EQ(PrintOffsetFromSetting("900"), 900);
    EXPECT_EQ(PrintOffsetFromSetting(" -120abc"), -120);
    EXPECT_EQ(PrintOffsetFromSetting("none"), 0);
}

// The y of each title block text, relative to the title line, in line steps.
struct HeaderCase {
    const char* caseLine1;
    const char* caseLine2;
    const char* fontLine12;
    const char* line18;
    int stepsToEnd; // where the print position is left, in steps below the title
};

TEST(PrintPageHeader, TitleBlockWithAndWithoutCaseLines) {
    const HeaderCase cases[] = {
        {"", "", "0", "0", 7},
        {"Smith v. Jones, No. 02-1234", "", "0", "0", 9},
        {"Smith v. Jones, No. 02-1234", "Disclosures in a used car sale", "0", "0", 10},
        {"", "Disclosures in a used car sale", "0", "0", 9},
        {"Smith v. Jones, No. 02-1234", "Disclosures in a used car sale", "1", "0", 10},
        {"", "", "1", "900", 7},
        {"", "", "0", "-300", 7},
    };
    for (const HeaderCase& c : cases) {
        SCOPED_TRACE(std::string("case lines \"") + c.caseLine1 + "\" / \"" + c.caseLine2 +
                     "\", line 12 " + c.fontLine12 + ", line 18 " + c.line18);
        ReportFixture fixture;
        fixture.state.CaseLine1 = c.caseLine1;
        fixture.state.CaseLine2 = c.caseLine2;
        fixture.context.settingsLine12 = c.fontLine12;
        fixture.context.settingsLine18 = c.line18;
        const ReportFont font = ReportFontFromSetting(c.fontLine12);
        RecordingSurface surface;
        surface.setFontSize(font.size);
        surface.setFontName(font.name);
        surface.setCurrentY(820);

        ASSERT_FALSE(
            PrintPageHeader(surface, fixture.context, 710, font.lineStep, ReportKind::Til, 820));
        EXPECT_TRUE(fixture.host.notices.empty());

        const float title = 820 + std::stof(c.line18);
        const auto at = [&](int steps) {
            return title + static_cast<float>(steps * font.lineStep);
        };
        const auto& texts = surface.texts();
        ASSERT_GE(texts.size(), 5u);
        EXPECT_EQ(texts[0].text, " ");
        EXPECT_TRUE(texts[0].bold);
        EXPECT_EQ(texts[1].text, "Annual Percentage Rate Calculation");
        EXPECT_FALSE(texts[1].bold);
        EXPECT_EQ(texts[1].y, title);
        EXPECT_EQ(texts[2].text, "Prepared using software associated with the");
        EXPECT_EQ(texts[2].y, at(2));
        EXPECT_EQ(texts[3].text, "publications of the Corvath");
        EXPECT_EQ(texts[3].y, at(3));
        EXPECT_EQ(texts[4].text, "March 10, 2002");
        EXPECT_EQ(texts[4].y, at(5));
        for (std::size_t i = 1; i < texts.size(); ++i) {
            EXPECT_EQ(texts[i].x, 710.0f) << texts[i].text;
            EXPECT_EQ(texts[i].fontName, font.name) << texts[i].text;
        }
        std::vector<std::string> caseLines;
        for (const char* line : {c.caseLine1, c.caseLine2}) {
            if (*line != '\0') {
                caseLines.emplace_back(line);
            }
        }
        ASSERT_EQ(texts.size(), 5 + caseLines.size());
        for (std::size_t i = 0; i < caseLines.size(); ++i) {
            EXPECT_EQ(texts[5 + i].text, caseLines[i]);
            EXPECT_EQ(texts[5 + i].y, at(7 + static_cast<int>(i)));
        }
        EXPECT_EQ(surface.currentY(), at(c.stepsToEnd));
        EXPECT_EQ(surface.currentX(), 710.0f);
    }
}

TEST(PrintPageHeader, RuleOf78sTitle) {
    ReportFixture fixture;
    RecordingSurface surface;
    ASSERT_FALSE(PrintPageHeader(surface, fixture.context, 710, 270, ReportKind::Rule78, 820));
    EXPECT_EQ(surface.texts().at(1).text, "Rule of 78s - Refund Calculation");
}

TEST(PrintPageHeader, AFailureEndsTheTitleBlock) {
    struct Case {
        const char* name;
        Failure failure;
        bool failed;
        std::vector<int> notices;
    };
    const Case cases[] = {
        {"not supported", failure::notSupportedByPrinter(), true, {40}},
        {"other", failure::printerError(), true, {40}},
        {"cancel", failure::cancelled(), false, {}},
    };
    for (const Case& c : cases) {
        ReportFixture fixture;
        RecordingSurface surface;
        surface.failOn(SurfaceOperation::Column, c.failure);
        EXPECT_EQ(PrintPageHeader(surface, fixture.context, 710, 270, ReportKind::Til, 820),
                  c.failed)
            << c.name;
        EXPECT_EQ(fixture.host.notices, c.notices) << c.name;
        ASSERT_EQ(surface.texts().size(), 2u) << c.name << ": nothing after the failing step";
    }
}

TEST(PrintPageHeader, AnOffsetBeyondTheIntegerRangeIsAPrintingProblem) {
    ReportFixture fixture;
    fixture.context.settingsLine18 = "40000";
    RecordingSurface surface;
    EXPECT_TRUE(PrintPageHeader(surface, fixture.context, 710, 270, ReportKind::Til, 820));
    EXPECT_EQ(fixture.host.notices, std::vector<int>{40});
    EXPECT_TRUE(surface.texts().empty());
}

TEST(DocumentTitle, EachReportIsTitledWithItsNameAndTheFirstCaseLine) {
    const til::TilLoan loan = testing::ComputeLoan(testing::Entry("10000", "36", "332.14"));
    const rule78::Rule78Outcome refund =
        rule78::ComputeRule78Refund({.FinanceChargeAmount = 1500,
                                     .BeginDate = CalendarDate::FromYmd(1999, 1, 15),
                                     .RefundDate = CalendarDate::FromYmd(2000, 7, 20),
                                     .EndDate = CalendarDate::FromYmd(2002, 1, 15),
                                     .RoundingMode = rule78::Rule78Rounding::RoundUpIfHalf});
    ASSERT_TRUE(std::holds_alternative<rule78::Rule78Result>(refund));
    struct Report {
        const char* name;
        std::function<void(PrinterSurface&, ReportContext&)> print;
    };
    til::TilLoan scheduleLoan = loan;
    SetNumlinesFromPeriod(scheduleLoan);
    const Report reports[] = {
        {"Annual Percentage Rate Calculation",
         [&](PrinterSurface& surface, ReportContext& context) {
             PrintTILInfo(surface, loan, context);
         }},
        {"Schedule of Payments",
         [&](PrinterSurface& surface, ReportContext& context) {
             PrintScheduleNew(surface, scheduleLoan, context);
         }},
        {"Rule of 78s - Refund Calculation",
         [&](PrinterSurface& surface, ReportContext& context) {
             PrintR78Info(surface, std::get<rule78::Rule78Result>(refund), context);
         }},
    };
    struct Lines {
        const char* line1;
        const char* line2;
        const char* titleEnd;
    };
    const Lines cases[] = {{"", "", ""},
                           {"Smith v. Jones, No. 02-1234", "", " - Smith v. Jones, No. 02-1234"},
                           {"Smith v. Jones", "Used car sale", " - Smith v. Jones"},
                           {"", "Used car sale", ""}};
    for (const Report& report : reports) {
        for (const Lines& lines : cases) {
            ReportFixture fixture;
            fixture.state.CaseLine1 = lines.line1;
            fixture.state.CaseLine2 = lines.line2;
            RecordingSurface surface;
            report.print(surface, fixture.context);
            ASSERT_EQ(surface.documents().size(), 1u) << report.name;
            EXPECT_EQ(surface.documents()[0].title, std::string(report.name) + lines.titleEnd)
                << "case lines \"" << lines.line1 << "\", \"" << lines.line2 << "\"";
        }
    }
}

} // namespace
} // namespace ravelle::reports
