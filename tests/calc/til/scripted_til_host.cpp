// A TilHost for the engine's tests.
#include "scripted_til_host.h"

#include "calc/til/til_refinement.h"

namespace ravelle::til::testing {

int ScriptedTilHost::Ask(int style, std::string_view title, std::string_view text) {
    if (!answers.empty()) {
        answer = answers.front();
        answers.pop_front();
    }
    return MemoryTilHost::Ask(style, title, text);
}

void ScriptedTilHost::SetFocus(FocusTarget target) {
    static const char* const kNames[] = {"focus:Window", "focus:TextAmountFinanced",
                                         "focus:TextNumPayments", "focus:TextMostCommonPayment",
                                         "focus:TextNumDaysInFirstPeriod"};
    log.push_back(kNames[static_cast<int>(target)]);
}

void ScriptedTilHost::SetPointer(Pointer pointer) {
    log.push_back("pointer:" + std::to_string(static_cast<int>(pointer)));
}

void ScriptedTilHost::SetStandByVisible(bool visible) {
    log.push_back(visible ? "standby:show" : "standby:hide");
}

void ScriptedTilHost::SetStopButtonVisible(bool visible) {
    log.push_back(visible ? "stop:show" : "stop:hide");
}

void ScriptedTilHost::PumpEvents() {
    log.push_back("pump");
}

void ScriptedTilHost::Progress(double testrate, double presentValue, double) {
    if (progressCalls > 0) {
        previousProgressValue = lastProgressValue;
    }
    ++progressCalls;
    lastProgressRate = testrate;
    lastProgressValue = presentValue;
    if (stopAtProgress && *stopAtProgress == progressCalls) {
        StopButtonClick(loan_, *this);
    }
}

} // namespace ravelle::til::testing
