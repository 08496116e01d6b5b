// Scripted message boxes, colour dialog and program end for tests.
#include "shell/testing/scripted_message_boxes.h"

namespace ravelle::shell::testing {

ScriptedMessageBoxes::ScriptedMessageBoxes() : installed_(*this) {}

ScriptedMessageBoxes::~ScriptedMessageBoxes() = default;

void ScriptedMessageBoxes::answerNext(int resultNumber) {
    queued_.push_back(resultNumber);
}

void ScriptedMessageBoxes::respondWith(std::function<int(const MessageBoxRequest&)> respond) {
    respond_ = std::move(respond);
}

int ScriptedMessageBoxes::answer(const MessageBoxRequest& request) {
    shown_.push_back(request);
    if (!queued_.empty()) {
        const int resultNumber = queued_.front();
        queued_.pop_front();
        return resultNumber;
    }
    if (respond_) {
        return respond_(request);
    }
    ++answeredByDefault_;
    return DefaultResultOf(request.style);
}

void ScriptedMessageBoxes::clear() {
    shown_.clear();
    answeredByDefault_ = 0;
}

ScriptedColourDialog::ScriptedColourDialog() : installed_(*this) {}

ScriptedColourDialog::~ScriptedColourDialog() = default;

void ScriptedColourDialog::chooseNext(std::optional<std::int32_t> colour) {
    queued_.push_back(colour);
}

std::optional<std::int32_t> ScriptedColourDialog::choose(std::int32_t initial) {
    presets_.push_back(initial);
    if (queued_.empty()) {
        return std::nullopt;
    }
    const std::optional<std::int32_t> colour = queued_.front();
    queued_.pop_front();
    return colour;
}

RecordedProgramEnd::RecordedProgramEnd() : installed_(*this) {}

RecordedProgramEnd::~RecordedProgramEnd() = default;

} // namespace ravelle::shell::testing
