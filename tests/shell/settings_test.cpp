// The settings record: values by number, the start-up read with its fatal box, and the write
// after each change with notice 18 when the file cannot be written.
#include "fake_printers.h"
#include "shell/settings.h"
#include "shell/testing/scripted_message_boxes.h"
#include "temporary_directory.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

namespace ravelle::shell {
namespace {

using testing::NumberedLines;
using testing::ReadBytes;
using testing::WriteBytes;

class SettingsTest : public ::testing::Test {
protected:
    testing::WorkingDirectory directory_;
    testing::ScriptedMessageBoxes boxes_;
    testing::RecordedProgramEnd end_;
    testing::FakePrinters printers_;
    Settings settings_;
};

TEST_F(SettingsTest, ReadRecordsThePrinterAndTheThirtyValues) {
    WriteBytes("quenres.res", NumberedLines(30));
    ASSERT_TRUE(settings_.ReadSettingsFile(printers_));
    EXPECT_EQ(settings_.StartupPrinterName(), "Office Laser");
    EXPECT_EQ(settings_.value(1), "v1");
    EXPECT_EQ(settings_.value(30), "v30");
    EXPECT_TRUE(boxes_.shown().empty());
    EXPECT_FALSE(end_.ended());
}

TEST_F(SettingsTest, ColoursAndNumbersAsTheScreensReadThem) {
    settings_.setValue(3, "-2147483643");
    settings_.setValue(4, "light");
    settings_.setValue(10, " 8 times");
    settings_.setValue(25, "x");
    EXPECT_EQ(settings_.colour(3), -2147483643);
    try {
        settings_.colour(4);
        ADD_FAILURE() << "line 4 holds no colour";
    } catch (const Failure& failure) {
        // The notice this becomes names the file and the line to repair.
        EXPECT_EQ(failure.number(), 13);
        EXPECT_EQ(failure.description(),
                  "Settings file \"" + (std::filesystem::current_path() / "quenres.res").string() +
                      "\", line 4: Type mismatch");
    }
    EXPECT_EQ(settings_.number(10), 8);
    EXPECT_EQ(settings_.number(25), 0);
}

TEST_F(SettingsTest, ValueNumbersOutsideOneToThirtyFail) {
    for (int line : {0, 31, -1}) {
        try {
            settings_.value(line);
            ADD_FAILURE() << line;
        } catch (const Failure& failure) {
            EXPECT_EQ(failure.number(), 9);
        }
    }
}

TEST_F(SettingsTest, ReadFailuresShowTheProcedureBoxAndEndTheProgram) {
    struct Case {
        std::string name;
        std::string file;
        bool printerMissing;
        std::string description;
    };
    const Case cases[] = {
        {"missing file", "", false, "File not found"},
        {"29 fields", NumberedLines(29), false, "Input past end of file"},
        {"no current printer", NumberedLines(30), true, "Printer error"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::filesystem::remove("quenres.res");
        if (!c.file.empty()) {
            WriteBytes("quenres.res", c.file);
        }
        testing::ScriptedMessageBoxes boxes;
        testing::RecordedProgramEnd end;
        testing::FakePrinters printers(c.printerMissing ? std::vector<std::string>{}
                                                        : std::vector<std::string>{"P"});
        Settings settings;
        EXPECT_FALSE(settings.ReadSettingsFile(printers));
        ASSERT_EQ(boxes.shown().size(), 1u);
        EXPECT_EQ(boxes.shown()[0].text, "An error has occured in Proceedure #5\r" + c.description);
        EXPECT_EQ(boxes.shown()[0].style, 16);
        EXPECT_EQ(boxes.shown()[0].title, "");
        EXPECT_EQ(end.count(), 1);
    }
}

TEST_F(SettingsTest, ChangeRewritesTheWholeFileCarryingTheOtherLines) {
    WriteBytes("quenres.res", NumberedLines(30));
    ASSERT_TRUE(settings_.ReadSettingsFile(printers_));
    EXPECT_TRUE(settings_.change(12, "1"));
    std::string expected = NumberedLines(30);
    expected.replace(expected.find("v12\r\n"), 5, "1\r\n");
    EXPECT_EQ(ReadBytes("quenres.res"), expected);
    EXPECT_TRUE(boxes_.shown().empty());
}

TEST_F(SettingsTest, AFailedWriteShowsNotice18KeepsTheOldFileAndTheNewValueInMemory) {
    const std::string old = NumberedLines(30);
    WriteBytes("quenres.res", old);
    ASSERT_TRUE(settings_.ReadSettingsFile(printers_));
    settings_.file().setBeforeReplace([] { throw failure::diskFull(); });

    EXPECT_FALSE(settings_.change(3, "15269590"));
    EXPECT_EQ(settings_.value(3), "15269590");
    EXPECT_EQ(ReadBytes("quenres.res"), old);
    ASSERT_EQ(boxes_.shown().size(), 1u);
    EXPECT_EQ(boxes_.shown()[0].title, "Sorry, but ...");
    EXPECT_EQ(boxes_.shown()[0].style, 16);
    const std::string& text = boxes_.shown()[0].text;
    const std::string detail = "\r\n\r\nDisk full  #61";
    ASSERT_GE(text.size(), detail.size());
    EXPECT_EQ(text.substr(text.size() - detail.size()), detail);
    EXPECT_FALSE(end_.ended());
}

TEST_F(SettingsTest, AFileWithACommaSplitLineIsNeverSavedOverAndReportedOnce) {
    std::string old = NumberedLines(30);
    old.replace(0, 4, "1,2,3\r\n");
    WriteBytes("quenres.res", old);
    ASSERT_TRUE(settings_.ReadSettingsFile(printers_));
    EXPECT_EQ(settings_.value(3), "3"); // read shifted, as the fields fall
    EXPECT_TRUE(settings_.keepsFileAsItIs());

    EXPECT_FALSE(settings_.change(12, "1"));
    EXPECT_EQ(settings_.value(12), "1");
    EXPECT_EQ(ReadBytes("quenres.res"), old);
    ASSERT_EQ(boxes_.shown().size(), 1u);
    EXPECT_EQ(boxes_.shown()[0].title, "Sorry, but ...");
    EXPECT_EQ(boxes_.shown()[0].style, 16);
    const std::string detail =
        "\r\n\r\nSettings file \"" + (std::filesystem::current_path() / "quenres.res").string() +
        "\": a line holds more than one value (a comma), so the file is kept as it is and not "
        "saved: Invalid file format  #321";
    const std::string& text = boxes_.shown()[0].text;
    ASSERT_GE(text.size(), detail.size());
    EXPECT_EQ(text.substr(text.size() - detail.size()), detail);

    // Once told, later saves (the exit sequence's among them) keep quiet.
    EXPECT_FALSE(settings_.change(25, "0"));
    EXPECT_FALSE(settings_.WriteSettingsFile());
    EXPECT_EQ(boxes_.shown().size(), 1u);
    EXPECT_EQ(ReadBytes("quenres.res"), old);
    EXPECT_FALSE(end_.ended());
}

TEST_F(SettingsTest, AReadOnlySettingsFileShowsNotice18WithPermissionDenied) {
    const std::string old = NumberedLines(30);
    WriteBytes("quenres.res", old);
    ASSERT_TRUE(settings_.ReadSettingsFile(printers_));
    ::chmod("quenres.res", 0444);
    EXPECT_FALSE(settings_.change(25, "0"));
    EXPECT_EQ(ReadBytes("quenres.res"), old);
    ASSERT_EQ(boxes_.shown().size(), 1u);
    const std::string& text = boxes_.shown()[0].text;
    EXPECT_NE(text.find("\r\n\r\nPermission denied  #70"), std::string::npos) << text;
}

} // namespace
} // namespace ravelle::shell
