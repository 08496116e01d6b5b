// The print-run state: one object, owned by the application, that the print runs, both print
// dialogs and the reports share for the whole program run.
#pragma once

#include <cstdint>
#include <string>

namespace ravelle::reports {

struct PrintRunState {
    // Copies of every report, repeated inside one document; the Print Document dialog sets it.
    std::int16_t PrintCopies = 1;
    // Set by either print dialog on cancel; the print run reads it after each and clears it.
    bool PrintCancelled = false;
    // The two case description lines (up to 75 characters) under the title of every report.
    std::string CaseLine1;
    std::string CaseLine2;
    // 1 when the TIL screen opens the Case Description dialog, 2 for the Rule of 78s screen, 3 for
    // the Irregular Payments screen.
    std::int16_t CaseDescriptionCaller = 0;
    // The printer that was current before the run; made current again after it.
    std::string StartupPrinterName;
    // The font of the TIL calculations report and the Rule of 78s report.
    std::string ReportFontName;
};

} // namespace ravelle::reports
