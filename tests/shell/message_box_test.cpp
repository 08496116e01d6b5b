// Message-box styles and results by number, line breaks, and the scripted seam.
#include "shell/message_box.h"
#include "shell/program_end.h"
#include "shell/testing/scripted_message_boxes.h"

#include <gtest/gtest.h>

#include <latch>
#include <thread>
#include <vector>

namespace ravelle::shell {
namespace {

struct StyleCase {
    int style;
    ButtonGroup buttons;
    BoxIcon icon;
    std::vector<int> results;
    int defaultResult;
};

TEST(MessageBoxStyle, EveryStyleInUseDecodesToItsButtonsIconAndDefault) {
    const StyleCase cases[] = {
        {0, ButtonGroup::Ok, BoxIcon::None, {1}, 1},
        {16, ButtonGroup::Ok, BoxIcon::Critical, {1}, 1},
        {64, ButtonGroup::Ok, BoxIcon::Information, {1}, 1},
        {257, ButtonGroup::OkCancel, BoxIcon::None, {1, 2}, 2},
        {20, ButtonGroup::YesNo, BoxIcon::Critical, {6, 7}, 6},
        {308, ButtonGroup::YesNo, BoxIcon::Exclamation, {6, 7}, 7},
        {3, ButtonGroup::YesNoCancel, BoxIcon::None, {6, 7, 2}, 6},
        // The unsaved changes of a case: Save preselected.
        {54, ButtonGroup::SaveDiscardCancel, BoxIcon::Exclamation, {8, 9, 2}, 8},
    };
    for (const StyleCase& c : cases) {
        SCOPED_TRACE(c.style);
        EXPECT_EQ(ButtonsOf(c.style), c.buttons);
        EXPECT_EQ(IconOf(c.style), c.icon);
        EXPECT_EQ(ResultsOf(c.style), c.results);
        EXPECT_EQ(DefaultResultOf(c.style), c.defaultResult);
    }
}

TEST(MessageBoxStyle, DefaultButtonBeyondTheGroupFallsBackToTheFirst) {
    EXPECT_EQ(DefaultResultOf(style::kOkOnly + style::kDefaultButton3), result::kOk);
    EXPECT_EQ(DefaultResultOf(style::kYesNoCancel + style::kDefaultButton3), result::kCancel);
}

TEST(MessageBoxText, CrAndCrLfBothBreakLinesAndTwoMakeABlankLine) {
    EXPECT_EQ(ShownText("a\rb"), "a\nb");
    EXPECT_EQ(ShownText("a\r\nb"), "a\nb");
    EXPECT_EQ(ShownText("a\r\rb"), "a\n\nb");
    EXPECT_EQ(ShownText("a\r\n\r\nb\r"), "a\n\nb\n");
    EXPECT_EQ(ShownText("a\nb"), "a\nb");
}

TEST(MessageBoxTitle, AnEmptyTitleShowsTheProgramTitle) {
    EXPECT_EQ(ShownTitle({.text = "x", .style = 0, .title = ""}), "Ravelle");
    EXPECT_EQ(ShownTitle({.text = "x", .style = 0, .title = "Sorry, but ..."}), "Sorry, but ...");
}

TEST(ScriptedMessageBoxes, RecordsEachBoxAndAnswersFromTheQueueThenByDefault) {
    testing::ScriptedMessageBoxes boxes;
    boxes.answerNext(result::kNo);
    EXPECT_EQ(ShowMessageBox("first\r\nline", 20, "Question"), result::kNo);
    EXPECT_EQ(ShowMessageBox("second", 308), result::kNo); // preselected No
    EXPECT_EQ(ShowMessageBox("third", 257), result::kCancel);
    ASSERT_EQ(boxes.shown().size(), 3u);
    EXPECT_EQ(boxes.shown()[0].text, "first\r\nline");
    EXPECT_EQ(boxes.shown()[0].style, 20);
    EXPECT_EQ(boxes.shown()[0].title, "Question");
    EXPECT_EQ(boxes.shown()[1].title, "");
    EXPECT_EQ(boxes.answeredByDefault(), 2);
}

TEST(ScriptedMessageBoxes, ARespondingFunctionSeesEachBox) {
    testing::ScriptedMessageBoxes boxes;
    boxes.respondWith([](const MessageBoxRequest& request) {
        return request.text == "save?" ? result::kYes : result::kCancel;
    });
    EXPECT_EQ(ShowMessageBox("save?", 3), result::kYes);
    EXPECT_EQ(ShowMessageBox("other", 3), result::kCancel);
    EXPECT_EQ(boxes.answeredByDefault(), 0);
}

TEST(ScriptedMessageBoxes, NestedScriptsRestoreTheOuterOne) {
    testing::ScriptedMessageBoxes outer;
    {
        testing::ScriptedMessageBoxes inner;
        ShowMessageBox("inner");
        EXPECT_EQ(inner.shown().size(), 1u);
    }
    ShowMessageBox("outer");
    ASSERT_EQ(outer.shown().size(), 1u);
    EXPECT_EQ(outer.shown()[0].text, "outer");
}

TEST(ScriptedMessageBoxes, EachThreadAnswersItsOwnBoxes) {
    // Loans typed on several threads at once each answer their own questions: a box shown on
    // this thread while another thread has its responder installed still reaches this one's.
    testing::ScriptedMessageBoxes mainBoxes;
    mainBoxes.answerNext(result::kYes);
    std::latch workerInstalled(1);
    std::latch mainShown(1);
    int workerAnswer = 0;
    std::size_t seenOnWorker = 0;
    std::thread worker([&] {
        testing::ScriptedMessageBoxes workerBoxes;
        workerBoxes.answerNext(result::kNo);
        workerInstalled.count_down();
        mainShown.wait();
        workerAnswer = ShowMessageBox("worker", 3);
        seenOnWorker = workerBoxes.shown().size();
    });
    workerInstalled.wait();
    const int mainAnswer = ShowMessageBox("main", 308);
    mainShown.count_down();
    worker.join();

    EXPECT_EQ(mainAnswer, result::kYes);
    ASSERT_EQ(mainBoxes.shown().size(), 1u);
    EXPECT_EQ(mainBoxes.shown()[0].text, "main");
    EXPECT_EQ(workerAnswer, result::kNo);
    EXPECT_EQ(seenOnWorker, 1u);
}

TEST(MessageBoxSeam, WithNoResponderABoxIsAnsweredByItsDefaultButton) {
    EXPECT_EQ(ShowMessageBox("unanswered", 308), result::kNo);
    EXPECT_EQ(ShowMessageBox("unanswered", 16), result::kOk);
}

TEST(ProgramEnd, ARecordedEndReturnsToTheCaller) {
    testing::RecordedProgramEnd end;
    EndProgramAtOnce();
    EndProgramAtOnce();
    EXPECT_TRUE(end.ended());
    EXPECT_EQ(end.count(), 2);
}

TEST(ColourDialogSeam, QueuedChoicesThenCancel) {
    testing::ScriptedColourDialog dialog;
    dialog.chooseNext(0x00112233);
    dialog.chooseNext(std::nullopt);
    EXPECT_EQ(ChooseColour(5), std::optional<std::int32_t>(0x00112233));
    EXPECT_EQ(ChooseColour(6), std::nullopt);
    EXPECT_EQ(ChooseColour(7), std::nullopt);
    EXPECT_EQ(dialog.presets(), (std::vector<std::int32_t>{5, 6, 7}));
}

} // namespace
} // namespace ravelle::shell
