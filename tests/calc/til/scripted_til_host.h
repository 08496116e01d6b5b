// A TilHost for the engine's tests: the memory host plus scripted answers, a log of the screen
// operations the engine asks for, and a StopButton click at a chosen pass.
#pragma once

#include "calc/til/memory_til_host.h"
#include "calc/til/til_loan.h"

#include <deque>
#include <optional>
#include <string>
#include <vector>

namespace ravelle::til::testing {

class ScriptedTilHost : public MemoryTilHost {
public:
    explicit ScriptedTilHost(TilLoan& loan) : loan_(loan) {}

    // Answers for the next questions, in order; when they run out, `answer` is used.
    std::deque<int> answers;
    // Clicks StopButton during the progress call of this pass (counted from 1).
    std::optional<int> stopAtProgress;
    // Every focus, pointer, notice, stop-button and pump request, as short words.
    std::vector<std::string> log;
    int progressCalls = 0;
    double lastProgressRate = 0.0;
    double lastProgressValue = 0.0;
    std::optional<double> previousProgressValue; // the pass before the last one

    int Ask(int style, std::string_view title, std::string_view text) override;
    void SetFocus(FocusTarget target) override;
    void SetPointer(Pointer pointer) override;
    void SetStandByVisible(bool visible) override;
    void SetStopButtonVisible(bool visible) override;
    void PumpEvents() override;
    void Progress(double testrate, double presentValue, double ratedivisor) override;

private:
    TilLoan& loan_;
};

} // namespace ravelle::til::testing
