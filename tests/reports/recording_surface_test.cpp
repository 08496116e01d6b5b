// The print position rules every surface shares, seen on the recording surface: texts advance
// the position by their width, columns, line ends, pages, documents, continuation pages below the
// printable area, refused operations, and the view that skips unsupported steps.
#include "reports/recording_surface.h"

#include "common/failure.h"
#include "reports/skip_unsupported_surface.h"

#include <gtest/gtest.h>

namespace ravelle::reports {
namespace {

constexpr float kCourierLine = 271.875f; // 12-point Courier New: (1705 + 615) / 2048 em

TEST(RecordingSurface, RecordsEveryTextWithItsPlaceAndFont) {
    RecordingSurface surface;
    surface.setFontName("Times New Roman");
    surface.setFontSize(13);
    surface.setBold(true);
    surface.setCurrentX(710);
    surface.setCurrentY(820);
    surface.print("Title");
    surface.setBold(false);
    surface.print(" and more");

    ASSERT_EQ(surface.texts().size(), 2u);
    const RecordedText& first = surface.texts()[0];
    EXPECT_EQ(first.document, 1);
    EXPECT_EQ(first.page, 1);
    EXPECT_EQ(first.x, 710.0f);
    EXPECT_EQ(first.y, 820.0f);
    EXPECT_EQ(first.fontName, "Times New Roman");
    EXPECT_EQ(first.fontSize, 13.0);
    EXPECT_TRUE(first.bold);
    const RecordedText& second = surface.texts()[1];
    EXPECT_EQ(second.x, first.right()) << "printing stays on the line after the text";
    EXPECT_EQ(second.y, 820.0f);
    EXPECT_FALSE(second.bold);
    EXPECT_EQ(surface.currentX(), second.right());
}

TEST(RecordingSurface, CourierNewIs144TwipsPerCharacterAt12Points) {
    RecordingSurface surface;
    surface.setFontName("Courier New");
    surface.setFontSize(12);
    EXPECT_EQ(surface.textWidth("Schedule of Payments"), 20 * 144.0f);
    surface.column(5);
    EXPECT_EQ(surface.currentX(), 576.0f);
    surface.column(69);
    EXPECT_EQ(surface.currentX(), 9792.0f);
}

TEST(RecordingSurface, NumbersPrintWithABlankOnEitherSide) {
    RecordingSurface surface;
    surface.printNumber(7);
    surface.printNumber(-12);
    surface.printNumber(360);
    ASSERT_EQ(surface.texts().size(), 3u);
    EXPECT_EQ(surface.texts()[0].text, " 7 ");
    EXPECT_EQ(surface.texts()[1].text, "-12 ");
    EXPECT_EQ(surface.texts()[2].text, " 360 ");
}

TEST(RecordingSurface, AColumnLeftOfThePositionLeavesThePositionAlone) {
    RecordingSurface surface;
    surface.setCurrentX(710);
    surface.column(5); // 576 twips
    EXPECT_EQ(surface.currentX(), 710.0f);
    surface.setCurrentX(360);
    surface.column(5);
    EXPECT_EQ(surface.currentX(), 576.0f);
}

TEST(RecordingSurface, EndLineReturnsToTheLeftEdgeOneLineLower) {
    RecordingSurface surface;
    surface.setCurrentX(900);
    surface.setCurrentY(400);
    surface.endLine();
    EXPECT_EQ(surface.currentX(), 0.0f);
    EXPECT_EQ(surface.currentY(), 400 + kCourierLine);
    surface.setFontName("Times New Roman");
    surface.setFontSize(13);
    surface.endLine();
    EXPECT_NEAR(surface.currentY(), 400 + kCourierLine + 288.375f, 0.01f);
}

TEST(RecordingSurface, PagesAndDocuments) {
    RecordingSurface surface;
    surface.endDocument(); // nothing printed: no document
    EXPECT_TRUE(surface.documents().empty());

    surface.setCurrentY(5000);
    surface.print("one");
    surface.newPage();
    EXPECT_EQ(surface.currentX(), 0.0f);
    EXPECT_EQ(surface.currentY(), 0.0f);
    surface.print("two");
    surface.endDocument();
    surface.print("three");

    ASSERT_EQ(surface.documents().size(), 2u);
    EXPECT_EQ(surface.documents()[0].pages, 2);
    EXPECT_TRUE(surface.documents()[0].ended);
    EXPECT_FALSE(surface.documents()[1].ended);
    EXPECT_EQ(surface.texts()[1].page, 2);
    EXPECT_EQ(surface.texts()[2].document, 2);
    EXPECT_EQ(surface.texts()[2].page, 1);
    EXPECT_EQ(surface.texts()[2].y, 0.0f) << "a new document starts at the top";

    surface.abandonDocument();
    EXPECT_TRUE(surface.documents()[1].abandoned);
    EXPECT_FALSE(surface.documents()[1].ended);
}

TEST(RecordingSurface, ALineBelowThePrintableAreaGoesOnAContinuationPage) {
    RecordingSurface surface("Short Paper", 2000);
    surface.setCurrentY(2000 - kCourierLine); // the last line that fits
    surface.print("fits");
    surface.endLine();
    surface.setCurrentX(300);
    surface.print("continued");
    surface.print(" here");
    surface.endLine();
    surface.print("next");

    ASSERT_EQ(surface.texts().size(), 4u);
    EXPECT_EQ(surface.texts()[0].page, 1);
    EXPECT_EQ(surface.texts()[1].page, 2);
    EXPECT_EQ(surface.texts()[1].x, 300.0f);
    EXPECT_EQ(surface.texts()[1].y, 2 * kCourierLine);
    EXPECT_EQ(surface.texts()[2].page, 2) << "the rest of the line follows on the same page";
    EXPECT_EQ(surface.texts()[2].y, 2 * kCourierLine);
    EXPECT_EQ(surface.texts()[3].y, 3 * kCourierLine);
    EXPECT_EQ(surface.documents()[0].pages, 2);
}

TEST(RecordingSurface, ALineWhoseDescendersWouldReachBelowThePrintableAreaContinues) {
    // The baseline of 12-point Courier New lies 199.8 twips below the top of its line; the room
    // of its descenders below that counts as much as its letters.
    RecordingSurface surface("Short Paper", 2000);
    surface.setCurrentY(2000 - kCourierLine);
    surface.print("stays");
    surface.setCurrentY(2000 - 199.8f);
    surface.print("continued");

    ASSERT_EQ(surface.texts().size(), 2u);
    EXPECT_EQ(surface.texts()[0].page, 1);
    EXPECT_EQ(surface.texts()[0].y, 2000 - kCourierLine);
    EXPECT_EQ(surface.texts()[1].page, 2);
    EXPECT_EQ(surface.texts()[1].y, 2 * kCourierLine);
    EXPECT_EQ(surface.lineHeight(), kCourierLine);
    EXPECT_EQ(surface.printableHeight(), 2000.0f);
}

TEST(RecordingSurface, ARefusedOperationThrowsAsOftenAsPlanned) {
    RecordingSurface surface;
    surface.failOn(SurfaceOperation::Print, failure::printerError(), 1);
    EXPECT_THROW(surface.print("lost"), Failure);
    surface.print("kept");
    ASSERT_EQ(surface.texts().size(), 1u);
    EXPECT_EQ(surface.texts()[0].text, "kept");

    surface.failOn(SurfaceOperation::PaperBin, failure::notSupportedByPrinter());
    for (int attempt = 0; attempt < 3; ++attempt) {
        try {
            surface.setPaperBin(PaperBin::ManualFeed);
            FAIL() << "the paper bin was accepted";
        } catch (const Failure& failure) {
            EXPECT_EQ(KindOf(failure), PrintFailureKind::NotSupported);
        }
    }
}

TEST(RecordingSurface, AFilePrinterNeedsItsFileBeforeTheDocument) {
    RecordingSurface surface;
    surface.setPrintsToFile(true);
    try {
        surface.print("x");
        FAIL() << "a document began without a file";
    } catch (const Failure& failure) {
        EXPECT_EQ(KindOf(failure), PrintFailureKind::Other);
    }
    surface.setOutputFile("/tmp/report.pdf");
    surface.print("x");
    EXPECT_EQ(surface.documents().at(0).outputFile, "/tmp/report.pdf");
}

TEST(PrintFailureKind, FourKindsByNumber) {
    EXPECT_EQ(KindOf(failure::notSupportedByPrinter()), PrintFailureKind::NotSupported);
    EXPECT_EQ(KindOf(failure::invalidCall()), PrintFailureKind::InvalidCall);
    EXPECT_EQ(KindOf(failure::cancelled()), PrintFailureKind::Cancelled);
    EXPECT_EQ(KindOf(failure::printerError()), PrintFailureKind::Other);
    EXPECT_EQ(KindOf(failure::overflow()), PrintFailureKind::Other);
}

TEST(SkipUnsupportedSurface, SkipsUnsupportedStepsAndPassesOtherFailuresOn) {
    RecordingSurface surface;
    SkipUnsupportedSurface skipping(surface);
    surface.failOn(SurfaceOperation::FontSize, failure::notSupportedByPrinter());
    surface.failOn(SurfaceOperation::Orientation, failure::invalidCall());
    surface.failOn(SurfaceOperation::NewPage, failure::printerError());

    skipping.setFontSize(13);
    EXPECT_EQ(surface.fontSize(), 12.0) << "the refused size leaves the size as it was";
    skipping.print("goes on");
    EXPECT_EQ(surface.texts().size(), 1u);
    EXPECT_THROW(skipping.setOrientation(Orientation::Portrait), Failure);
    EXPECT_THROW(skipping.newPage(), Failure);
}

} // namespace
} // namespace ravelle::reports
