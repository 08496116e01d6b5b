// The Irregular Payments screen's print runs: "&Print Calculations" (btnPrintInformation) prints
// the calculations report, "Print &Schedule of Payments" (btnPrintSchedule) the schedule; the
// File, Print items press these buttons.
#pragma once

#include "print/print_run.h"

namespace ravelle::irregular {
class FrmIrregular;
}

namespace ravelle::print {

// Calculate, ending when it was refused; caller 3, the notice "Irregular Payments Calculations"
// and PrintIrregularCalculations on what Calculate computed.
PrintJob IrregularCalculationsJob(irregular::FrmIrregular& screen);

// Calculate, ending when it was refused; caller 3, the notice "Irregular Payments Schedule" and
// PrintIrregularSchedule.
PrintJob IrregularScheduleJob(irregular::FrmIrregular& screen);

// The two print runs on `printing`, for IrregularScreenContext.
std::function<void(irregular::FrmIrregular&)> IrregularCalculationsRun(PrintRunner& printing);
std::function<void(irregular::FrmIrregular&)> IrregularScheduleRun(PrintRunner& printing);

} // namespace ravelle::print
