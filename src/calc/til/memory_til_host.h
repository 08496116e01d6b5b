// MemoryTilHost: a TilHost without a window, for the command line, the benchmark and tests. It
// keeps the result and entry texts in memory, answers every question with one chosen button and
// records every message and question in the order shown.
#pragma once

#include "calc/til/til_host.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace ravelle::til {

struct ShownMessage {
    int style = 0;
    std::string title; // as passed: empty for the application's own title
    std::string text;
    std::optional<int> answer; // the button that answered a question; nothing for a message
};

class MemoryTilHost : public TilHost {
public:
    int Ask(int style, std::string_view title, std::string_view text) override;
    void Show(int style, std::string_view title, std::string_view text) override;

    void SetResultText(ResultField field, std::string_view text) override;
    std::string ResultText(ResultField field) const override;
    std::string EntryText(EntryField field) const override;
    void SetEntryText(EntryField field, std::string_view text) override;
    std::string FrequencyText() const override { return frequencyText; }

    void SetFocus(FocusTarget) override {}
    void SetPointer(Pointer) override {}
    void SetStandByVisible(bool) override {}
    void SetStopButtonVisible(bool) override {}
    void PumpEvents() override {}
    void Progress(double, double, double) override {}
    std::string SettingsLine(int line) const override;

    // The button every question gets (kAnswerYes unless changed), unless `answerOf` is set: then
    // the button it picks for the question's style (its preselected button, say).
    int answer = kAnswerYes;
    int (*answerOf)(int style) = nullptr;
    std::vector<ShownMessage> shown;
    std::string frequencyText = "Monthly";
    std::string perseverance = "2"; // settings line 10
    std::string speed = "1";        // settings line 11

private:
    std::array<std::string, kResultFieldCount> results_;
    std::array<std::string, 4> entries_;
};

} // namespace ravelle::til
