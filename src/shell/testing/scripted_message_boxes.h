// Test support: a scripted answer to every message box, colour dialog and program end, so that
// no test blocks on a modal box or loses its own process. No Qt; link ravelle_shell_testing.
//
//   ravelle::shell::testing::ScriptedMessageBoxes boxes;   // installed until it goes out of scope
//   boxes.answerNext(ravelle::shell::result::kNo);         // the next box is answered No
//   ... run the code under test ...
//   QCOMPARE(boxes.shown().size(), 1u);
//   QCOMPARE(boxes.shown()[0].title, std::string("Program may already be running"));
#pragma once

#include "shell/colour_dialog.h"
#include "shell/message_box.h"
#include "shell/program_end.h"

#include <cstdint>
#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace ravelle::shell::testing {

// Records every box (title as the caller gave it, text with its CR / CR LF breaks, style) and
// answers from a queue; with the queue empty, a box gets its preselected button's result.
class ScriptedMessageBoxes : public MessageBoxResponder {
public:
    ScriptedMessageBoxes();
    ~ScriptedMessageBoxes() override;

    // Queues the result number (result::kYes ...) for the next unanswered box.
    void answerNext(int resultNumber);
    // Answers every later box through `respond` instead of the queue (the queue is consulted
    // first while it holds answers). `respond` may run code, such as pressing another button.
    void respondWith(std::function<int(const MessageBoxRequest&)> respond);

    int answer(const MessageBoxRequest& request) override;

    // Every box shown since construction (or the last clear()), in order.
    const std::vector<MessageBoxRequest>& shown() const { return shown_; }
    // The boxes answered by default because no answer was queued.
    int answeredByDefault() const { return answeredByDefault_; }
    void clear();

private:
    std::deque<int> queued_;
    std::function<int(const MessageBoxRequest&)> respond_;
    std::vector<MessageBoxRequest> shown_;
    int answeredByDefault_ = 0;
    ScopedMessageBoxResponder installed_;
};

// Answers the colour dialog: each call takes the next queued choice (a colour, or nothing for
// Cancel); with the queue empty, the dialog is cancelled. Records the colours it was preset to.
class ScriptedColourDialog : public ColourChooser {
public:
    ScriptedColourDialog();
    ~ScriptedColourDialog() override;

    void chooseNext(std::optional<std::int32_t> colour);
    std::optional<std::int32_t> choose(std::int32_t initial) override;
    const std::vector<std::int32_t>& presets() const { return presets_; }

private:
    std::deque<std::optional<std::int32_t>> queued_;
    std::vector<std::int32_t> presets_;
    ScopedColourChooser installed_;
};

// Records a request to end the program at once instead of ending the test process. The code that
// asked returns straight after, so the test goes on and can look at what was (not) done.
class RecordedProgramEnd : public ProgramEnder {
public:
    RecordedProgramEnd();
    ~RecordedProgramEnd() override;

    void endAtOnce() override { ++count_; }
    bool ended() const { return count_ > 0; }
    int count() const { return count_; }

private:
    int count_ = 0;
    ScopedProgramEnder installed_;
};

} // namespace ravelle::shell::testing
