// Notices 18, 19, 40 and 81: titles, styles, texts, the error detail, the 367 rule, and texts
// from a complete, a missing and a short notice file.
#include "shell/notices.h"
#include "shell/testing/scripted_message_boxes.h"
#include "temporary_directory.h"

#include <gtest/gtest.h>

namespace ravelle::shell {
namespace {

using testing::ReadBytes;
using testing::WriteBytes;

const std::string kGroup6 =
    "The program could not save a file in its own directory: the settings file \"quenres.res\""
    " or the start-up file \"QuenChk.res\".\r\n\r\n"
    "If you were changing a setting, the change stays in effect until you close the program, but "
    "it was not saved; the settings saved earlier are still in the file, unchanged.\r\n\r\n"
    "The file may be marked read-only, the disk may be full, or your account may not be allowed "
    "to write in the program's directory.  Ask whoever looks after this computer to make them "
    "writable.";

const std::string kNotice19 =
    "An unknown error has occurred.  The program is not able to find a needed program or system "
    "file.  It will probably be necessary to re-install the the program.  This problem is usually "
    "network related.\r\rIf you get this message when trying to run the program from a network "
    "workstation, try to \"Re-install\" the program TO the network drive, FROM this workstation.  "
    "So doing will write necessary program files (e.g. custom control or DLL files) TO this "
    "workstation.\r\n\r\nWhen re-installing to solve a network workstation problem, choose "
    "\"Update\" rather than \"Full Installation\" when you are given that option in the Setup "
    "process.\r\rWhen re-installing to resolve non-network related problems, choose \"Full "
    "Installation.\"\r\n\r\nYou may need to consult your Network expert for for assistance.";

const std::string kNotice81 =
    "An unknown error occurred.  The program cannot continue.\r\n\r\nMost likely, the program was "
    "not able to find a needed program or system file.\r\n\r\nThe problem might be resolved by "
    "re-installing the program (Full Install rather than Update).  If not, please try to "
    "determine the place at which this error has occurred, and contact Brandolin for help in "
    "resolving the problem.";

TEST(NoticeFile, GroupsStartWhereTheSizesBeforeThemEnd) {
    EXPECT_EQ(FirstRecordOfGroup(1), 1);
    EXPECT_EQ(FirstRecordOfGroup(6), 6);
    EXPECT_EQ(FirstRecordOfGroup(17), 73);
    EXPECT_EQ(FirstRecordOfGroup(23), 86);
    EXPECT_THROW(FirstRecordOfGroup(24), Failure);
    EXPECT_THROW(FirstRecordOfGroup(0), Failure);
}

TEST(NoticeFile, TheShippedFileHolds86RecordsAndTheTextsOfGroups6And17) {
    // The tests run in the build's bin directory, beside the shipped files.
    EXPECT_EQ(ReadBytes(kNoticeFileName).size(), 86u * 128u);
    std::string text = "before: ";
    EXPECT_TRUE(GetStoredMessage(text, 6));
    EXPECT_EQ(text, "before: " + kGroup6);
    std::string printing;
    EXPECT_TRUE(GetStoredMessage(printing, 17));
    EXPECT_EQ(printing.rfind("The program could not finish printing this document.", 0), 0u)
        << printing;
    EXPECT_NE(printing.find("\r\n\r\n"), std::string::npos);
}

struct NoticeCase {
    const char* name;
    int number;
    Failure failure;
    std::string title;
    int style;
    std::string text;
};

TEST(Notices, TitlesStylesTextsAndDetail) {
    const Failure diskFull = failure::diskFull();
    const NoticeCase cases[] = {
        {"18 settings file", 18, diskFull, "Sorry, but ...", 16,
         kGroup6 + "\r\n\r\nDisk full  #61"},
        {"19 start-up", 19, failure::fileNotFound(), "Sorry, but ...", 16,
         kNotice19 + "\r\n\r\nFile not found  #53"},
        {"81 picture, no detail", 81, failure::fileNotFound(), "Sorry, but ...", 16, kNotice81},
        {"367 turns 40 into 19", 40, Failure(367, "Unable to unload within this context"),
         "Sorry, but ...", 16, kNotice19 + "\r\n\r\nUnable to unload within this context  #367"},
        {"367 turns 81 into 19", 81, Failure(367, "x"), "Sorry, but ...", 16,
         kNotice19 + "\r\n\r\nx  #367"},
        {"unknown number", 7, diskFull, "Sorry, but ...", 0, ""},
    };
    for (const NoticeCase& c : cases) {
        SCOPED_TRACE(c.name);
        testing::ScriptedMessageBoxes boxes;
        ShowNotice(c.number, c.failure);
        ASSERT_EQ(boxes.shown().size(), 1u);
        EXPECT_EQ(boxes.shown()[0].title, c.title);
        EXPECT_EQ(boxes.shown()[0].style, c.style);
        EXPECT_EQ(boxes.shown()[0].text, c.text);
    }
}

TEST(Notices, PrintingNoticeHasItsTitleAndDetail) {
    const MessageBoxRequest box = NoticeBox(40, failure::printerError());
    EXPECT_EQ(box.title, "Printing problem");
    EXPECT_EQ(box.style, 16);
    const std::string detail = "\r\n\r\nPrinter error  #482";
    EXPECT_EQ(box.text.substr(box.text.size() - detail.size()), detail);
    EXPECT_EQ(box.text.rfind("The program could not finish printing this document.", 0), 0u);
}

class DamagedNoticeFileTest : public ::testing::Test {
protected:
    testing::WorkingDirectory directory_;
};

TEST_F(DamagedNoticeFileTest, AMissingFileStillGivesTitleBuiltInSentenceAndDetail) {
    std::string text;
    EXPECT_FALSE(GetStoredMessage(text, 6));
    EXPECT_EQ(text, "");
    EXPECT_FALSE(std::filesystem::exists(kNoticeFileName));

    const MessageBoxRequest settings = NoticeBox(18, failure::permissionDenied());
    EXPECT_EQ(settings.title, "Sorry, but ...");
    EXPECT_EQ(settings.style, 16);
    EXPECT_EQ(settings.text, "The program could not write one of its files in its own directory."
                             "\r\n\r\nPermission denied  #70");
    const MessageBoxRequest printing = NoticeBox(40, failure::printerError());
    EXPECT_EQ(printing.title, "Printing problem");
    EXPECT_EQ(printing.text, "The program could not finish printing.\r\n\r\nPrinter error  #482");
}

TEST_F(DamagedNoticeFileTest, AShortFileGivesThePiecesItHasAndTheBuiltInNotice) {
    // Records 1 to 7: group 6 (records 6 to 11) is cut after its second piece.
    std::string bytes;
    for (int record = 1; record <= 7; ++record) {
        std::string piece(1, '[');
        piece += std::to_string(record);
        piece += ']';
        std::string data(128, '\0');
        data[0] = static_cast<char>(piece.size());
        data.replace(2, piece.size(), piece);
        bytes += data;
    }
    bytes += std::string("\x05\x00"
                         "ab",
                         4); // a record cut inside its text
    WriteBytes(kNoticeFileName, bytes);

    std::string text;
    EXPECT_FALSE(GetStoredMessage(text, 6));
    EXPECT_EQ(text, "[6][7]ab");
    std::string first;
    EXPECT_TRUE(GetStoredMessage(first, 1));
    EXPECT_EQ(first, "[1]");

    const MessageBoxRequest box = NoticeBox(18, failure::diskFull());
    EXPECT_EQ(box.text, "The program could not write one of its files in its own directory."
                        "\r\n\r\nDisk full  #61");
}

TEST_F(DamagedNoticeFileTest, EightBitTextIsReadAsLatin1) {
    std::string record(128, '\0');
    record[0] = 3;
    record.replace(2, 3,
                   "\xE9"
                   "t"
                   "\xE9");
    WriteBytes(kNoticeFileName, record);
    std::string text;
    EXPECT_TRUE(GetStoredMessage(text, 1));
    EXPECT_EQ(text, "\xC3\xA9t\xC3\xA9");
}

} // namespace
} // namespace ravelle::shell
